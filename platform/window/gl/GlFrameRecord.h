#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace tv::window {

// The lit program's settings for a whole frame: the camera, the sun and the haze.
struct GlLitFrame {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 sunColor{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 haze{0.0f};
};

// The draw calls of one frame as a GlRenderer issued them, each with the state it drew under, and the
// vertices it streamed kept in buffers of the record's own: a frame the GL can be given again with nothing
// else, to tell what drawing it costs the GL from what preparing it costs us.
struct GlFrameRecord {
    struct Call {
        unsigned int program = 0;
        bool litLayout = true; // the lit program's vertex layout, else the flat one's
        unsigned int buffer = 0;
        int vertices = 0;
        // The lit program's model, or the flat program's whole transform.
        glm::mat4 matrix{1.0f};
        glm::mat3 normalMatrix{1.0f};
        glm::vec4 color{1.0f};
        unsigned int texture = 0;
        bool blend = false;
        bool depthTest = false;
        bool depthWrite = true;
        bool cull = false;
    };

    GlFrameRecord() = default;
    ~GlFrameRecord();
    GlFrameRecord(const GlFrameRecord&) = delete;
    GlFrameRecord& operator=(const GlFrameRecord&) = delete;
    // Drops the calls and the record's buffers, for a new frame.
    void Clear();

    glm::vec3 clearColor{0.0f};
    bool hasView = false;
    GlLitFrame lit;
    std::vector<Call> calls;
    std::vector<unsigned int> ownBuffers;
};

} // namespace tv::window
