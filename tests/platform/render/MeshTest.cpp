/*
 * Checks how Mesh keeps its lists consistent while they are edited, and how MeshFilter tells a
 * shared mesh from its own. Vertices are set first, because the other per-vertex lists are
 * measured against their count and the triangle indices must name existing ones. A write that does
 * not fit is refused with a log line and the old data stays.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

#include <cmath>

namespace tv::render {
namespace {

// A unit quad in the x-y plane: two triangles facing -z.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->setUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->setTriangles({0, 2, 1, 2, 3, 1});
    return mesh;
}

TEST(MeshEditing, EditedVerticesMoveTheBoundsOnlyWhenRecalculated) {
    auto mesh = Quad();
    EXPECT_EQ(mesh->bounds().center, glm::vec3(0.5f, 0.5f, 0.0f)) << "writing triangles computes the bounds";
    EXPECT_EQ(mesh->bounds().size, glm::vec3(1.0f, 1.0f, 0.0f));

    std::vector<glm::vec3> dented = mesh->vertices();
    dented[3] += glm::vec3(0.0f, 0.0f, 0.5f);
    mesh->setVertices(dented);
    // The raised corner is not in the bounds yet: they stay flat until RecalculateBounds stretches
    // them to z = 0.5.
    EXPECT_EQ(mesh->bounds().size.z, 0.0f);
    EXPECT_EQ(mesh->uv().size(), 4u) << "same count: the other lists stay";
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().min(), glm::vec3(0.0f));
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(1.0f, 1.0f, 0.5f));
}

TEST(MeshEditing, NormalsFollowTheWindingOfTheTriangles) {
    auto mesh = Quad();
    mesh->RecalculateNormals();
    for (const glm::vec3& normal : mesh->normals()) {
        // For triangle 0, 2, 1 the edges from vertex 0 are (0, 1, 0) and (1, 0, 0), and their
        // cross product is (0, 0, -1). The second triangle gives the same direction, so the shared
        // corners do too.
        EXPECT_NEAR(normal.z, -1.0f, 1e-6f);
    }
}

TEST(MeshEditing, InconsistentWritesAreRefusedAndLoseNothing) {
    test::LogCapture log;
    auto mesh = Quad();
    mesh->setNormals({{0, 0, 1}}); // one normal for four vertices
    mesh->setTriangles({0, 1, 4}); // names a vertex that does not exist
    mesh->setTriangles({0, 1});    // not a whole triangle
    // The count fits, so the NaN alone gets this list refused. It is refused as a whole, and
    // vertex 1 keeps x = 1.
    mesh->setVertices({{0, 0, 0}, {std::nanf(""), 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_TRUE(std::isfinite(mesh->vertices()[1].x));
    EXPECT_EQ(log.count("refused"), 4);

    // A smaller count is accepted, but lists that no longer fit are dropped: index 3 is gone, and
    // four UVs do not match three vertices.
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh->triangles().empty()) << "triangle 2, 3, 1 named the vertex that went";
    EXPECT_TRUE(mesh->uv().empty());
}

TEST(MeshEditing, BuildsAStripFromScratch) {
    Mesh mesh;
    mesh.Clear();
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    mesh.setNormals(std::vector<glm::vec3>(4, {0, 1, 0}));
    mesh.setTangents(std::vector<glm::vec4>(4, {1, 0, 0, 1}));
    mesh.setColors(std::vector<core::Color>(4, core::Color(0, 0, 0, 0.5f)));
    mesh.setTriangles({0, 2, 1, 2, 3, 1});
    // Once the vertices are set, UVs may come after the triangles.
    mesh.setUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(mesh.colors().size(), 4u);
    EXPECT_EQ(mesh.tangents().size(), 4u);
    EXPECT_EQ(mesh.bounds().size, glm::vec3(1.0f, 0.0f, 1.0f));
}

using MeshHolders = test::EngineFixture;

TEST_F(MeshHolders, OwnMeshIsACopySoADentStaysOnOneCar) {
    auto body = Quad();
    auto& first = make("car 1").AddComponent<MeshFilter>();
    auto& second = make("car 2").AddComponent<MeshFilter>();
    first.setSharedMesh(body);
    second.setSharedMesh(body);

    const std::shared_ptr<Mesh>& own = first.mesh();
    EXPECT_NE(own, body);
    EXPECT_EQ(first.mesh(), own) << "asked again, the same copy";
    // Writes four vertices again, so the count stays valid. The second filter still shares body,
    // whose first vertex must remain at the origin.
    own->setVertices(std::vector<glm::vec3>(4, glm::vec3(9.0f)));
    EXPECT_EQ(second.sharedMesh()->vertices()[0], glm::vec3(0.0f));

    // A filter that was given no mesh hands out an empty one to fill, not null.
    auto& empty = make("marks").AddComponent<MeshFilter>();
    EXPECT_NE(empty.mesh(), nullptr);
    EXPECT_EQ(empty.mesh()->vertexCount(), 0);
}

} // namespace
} // namespace tv::render
