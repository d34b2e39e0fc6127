/*
 * Records the draw calls of a frame and issues them again. While GlRenderer draws, keep stores
 * each call with the GL state in force and its own copy of any streamed vertices; Replay then
 * begins the frame like Draw does and passes the calls in order to issue, which compares each with
 * the one before. A record owns only those copies: the programs, textures and shape buffers its
 * calls name belong elsewhere and must still exist at replay.
 */
#include "platform/window/gl/GlFrameRecord.h"
#include "platform/window/gl/GlRenderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace tv::window {
namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

} // namespace

// Deletes GL buffers, so the context has to be current when a record goes away.
GlFrameRecord::~GlFrameRecord() {
    Clear();
}

void GlFrameRecord::Clear() {
    // Only the copies made by keep are deleted; the shape buffers that calls also refer to are the
    // renderer's.
    glDeleteBuffers(static_cast<GLsizei>(ownBuffers.size()), ownBuffers.data());
    ownBuffers.clear();
    calls.clear();
}

void GlRenderer::beginFrame(glm::ivec2 viewport, glm::vec3 clearColor) const {
    glBindVertexArray(vertexArray_);
    glViewport(0, 0, viewport.x, viewport.y);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, 1.0f);
    // glClear leaves depth alone while depth writes are off, as they are after a replay that ends
    // on a see-through solid.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::useLitFrame(const GlLitFrame& frame) const {
    // Uniforms go to the program in use, so this comes first. They stay with the program, so flat
    // draws in between don't disturb them.
    glUseProgram(lit_->id());
    glUniformMatrix4fv(lit_->uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform3fv(lit_->uniform("uSunDirection"), 1, glm::value_ptr(frame.sunDirection));
    glUniform3fv(lit_->uniform("uSunColor"), 1, glm::value_ptr(frame.sunColor));
    glUniform3fv(lit_->uniform("uEye"), 1, glm::value_ptr(frame.eye));
    glUniform3fv(lit_->uniform("uHaze"), 1, glm::value_ptr(frame.haze));
}

void GlRenderer::useSolid(const GlFrameRecord::Call& call) const {
    glUniformMatrix4fv(modelUniform_, 1, GL_FALSE, glm::value_ptr(call.matrix));
    glUniformMatrix3fv(normalMatrixUniform_, 1, GL_FALSE, glm::value_ptr(call.normalMatrix));
    glUniform4fv(colorUniform_, 1, glm::value_ptr(call.color));
}

// Has to run right after the draw, before any state changes, as it asks GL for the state instead
// of tracking it.
void GlRenderer::keep(GlFrameRecord::Call call, std::span<const std::byte> streamed) {
    if (record_ == nullptr) {
        return;
    }
    GLint program = 0;
    GLint texture = 0;
    GLboolean depthWrite = GL_TRUE;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    call.program = static_cast<unsigned int>(program);
    call.texture = static_cast<unsigned int>(texture);
    call.depthWrite = depthWrite == GL_TRUE;
    call.blend = glIsEnabled(GL_BLEND) == GL_TRUE;
    call.depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    call.cull = glIsEnabled(GL_CULL_FACE) == GL_TRUE;
    // Without streamed bytes the call keeps the buffer its caller set. With them it gets a new
    // one, since streamBuffer_ is soon overwritten. The new buffer stays bound, so callers bind
    // theirs before the next upload or draw.
    if (!streamed.empty()) {
        glGenBuffers(1, &call.buffer);
        glBindBuffer(GL_ARRAY_BUFFER, call.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamed.size()), streamed.data(),
                     GL_STATIC_DRAW);
        record_->ownBuffers.push_back(call.buffer);
    }
    record_->calls.push_back(call);
}

void GlRenderer::Replay(const GlFrameRecord& frame, glm::ivec2 viewport) const {
    beginFrame(viewport, frame.clearColor);
    if (frame.hasView) {
        useLitFrame(frame.lit);
    }
    // The first call has no predecessor, which makes issue set every state, whatever was left by
    // earlier drawing.
    const GlFrameRecord::Call* before = nullptr;
    for (const GlFrameRecord::Call& call : frame.calls) {
        issue(call, before);
        before = &call;
    }
}

void GlRenderer::issue(const GlFrameRecord::Call& call, const GlFrameRecord::Call* before) const {
    const bool first = before == nullptr;
    if (first || call.program != before->program) {
        glUseProgram(call.program);
    }
    if (first || call.blend != before->blend) {
        Switch(GL_BLEND, call.blend);
    }
    if (first || call.depthTest != before->depthTest) {
        Switch(GL_DEPTH_TEST, call.depthTest);
    }
    if (first || call.cull != before->cull) {
        Switch(GL_CULL_FACE, call.cull);
    }
    if (first || call.depthWrite != before->depthWrite) {
        glDepthMask(call.depthWrite ? GL_TRUE : GL_FALSE);
    }
    // Solids send their uniforms each time. A flat call can skip its matrix only after another
    // flat call with an equal one; after a solid, before->matrix is a model matrix and says
    // nothing about the flat program.
    if (call.litLayout) {
        useSolid(call);
    } else if (first || before->litLayout || call.matrix != before->matrix) {
        glUniformMatrix4fv(flatMatrixUniform_, 1, GL_FALSE, glm::value_ptr(call.matrix));
    }
    if (first || call.texture != before->texture) {
        glBindTexture(GL_TEXTURE_2D, call.texture);
    }
    // The layout functions take their pointers from the bound buffer, so the order matters.
    glBindBuffer(GL_ARRAY_BUFFER, call.buffer);
    if (call.litLayout) {
        LitLayout();
    } else {
        FlatLayout();
    }
    glDrawArrays(GL_TRIANGLES, 0, call.vertices);
}

} // namespace tv::window
