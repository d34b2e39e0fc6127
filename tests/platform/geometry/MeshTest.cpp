/*
 * Checks how a mesh takes edits, by whole lists and by ranges, and how a MeshFilter gives out its
 * own copy. Vertices go in first, because the other lists are checked against their count. A
 * whole-list vertex write leaves the bounds as they were until they are recalculated or triangles
 * are written, while a range write keeps them up to date. A refused write changes nothing and logs
 * a message with the word "refused", which the tests count.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/MeshFilter.h"

#include <cmath>

namespace tv::geometry {
namespace {

// A unit quad in the x-y plane: two triangles facing -z.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->setUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Vertices 0 to 3 are lower left, lower right, upper left and upper right. From vertex 0 the
    // first triangle goes up, then right, and (0,1,0) x (1,0,0) is (0,0,-1). The order of the
    // indices therefore decides the side it faces.
    mesh->setTriangles({0, 2, 1, 2, 3, 1});
    return mesh;
}

TEST(MeshEditing, EditedVerticesMoveTheBoundsOnlyWhenRecalculated) {
    auto mesh = Quad();
    EXPECT_EQ(mesh->bounds().center, glm::vec3(0.5f, 0.5f, 0.0f)) << "writing triangles computes the bounds";
    EXPECT_EQ(mesh->bounds().size, glm::vec3(1.0f, 1.0f, 0.0f));

    std::vector<glm::vec3> dented = mesh->vertices();
    // Pulls one corner out of the plane, so the right box now has a depth of 0.5.
    dented[3] += glm::vec3(0.0f, 0.0f, 0.5f);
    mesh->setVertices(dented);
    // The box is still flat here: the write itself does not touch it.
    EXPECT_EQ(mesh->bounds().size.z, 0.0f);
    EXPECT_EQ(mesh->uv().size(), 4u) << "same count: the other lists stay";
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().min(), glm::vec3(0.0f));
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(1.0f, 1.0f, 0.5f));
}

TEST(MeshEditing, NormalsFollowTheWindingOfTheTriangles) {
    auto mesh = Quad();
    mesh->RecalculateNormals();
    // Both triangles face -z, so the two corners they share get the same normal as the corners
    // that belong to one triangle.
    for (const glm::vec3& normal : mesh->normals()) {
        EXPECT_NEAR(normal.z, -1.0f, 1e-6f);
    }
}

TEST(MeshEditing, InconsistentWritesAreRefusedAndLoseNothing) {
    test::LogCapture log;
    auto mesh = Quad();
    mesh->setNormals({{0, 0, 1}}); // one normal for four vertices
    // Four vertices allow indices 0 to 3, so 4 is the first that does not fit.
    mesh->setTriangles({0, 1, 4}); // names a vertex that does not exist
    mesh->setTriangles({0, 1});    // not a whole triangle
    // The count of four is right, so the one value that is not a number is the sole ground for
    // refusing. Vertex 1 keeps its old x.
    mesh->setVertices({{0, 0, 0}, {std::nanf(""), 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_TRUE(std::isfinite(mesh->vertices()[1].x));
    // One message for each of the four bad writes above.
    EXPECT_EQ(log.count("refused"), 4);

    // A smaller count is accepted, but lists that no longer fit are dropped whole. Triangle 0, 2,
    // 1 would still be valid, yet it goes with the other, and four texture coordinates cannot
    // serve three vertices.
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
    // Writing the triangles is what finds the bounds checked below; nothing here calls
    // RecalculateBounds.
    mesh.setTriangles({0, 2, 1, 2, 3, 1});
    mesh.setUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_EQ(mesh.colors().size(), 4u);
    EXPECT_EQ(mesh.tangents().size(), 4u);
    EXPECT_EQ(mesh.bounds().size, glm::vec3(1.0f, 0.0f, 1.0f));
}

// Eight vertices with a normal and a colour each, its bounds found: the first and last at opposite corners of
// the box, the rest inside it.
Mesh Row() {
    Mesh mesh("row");
    std::vector<glm::vec3> vertices{{0.0f, 0.0f, 0.0f}};
    for (int i = 1; i < 7; ++i) {
        // For i from 1 to 6 this gives z from 0.6 to 1.1 with y at 1, well inside the box from
        // (0,0,0) to (7,2,2). The box thus rests on the first and last vertex alone.
        vertices.emplace_back(static_cast<float>(i), 1.0f, 0.5f + 0.1f * static_cast<float>(i));
    }
    vertices.emplace_back(7.0f, 2.0f, 2.0f);
    mesh.setVertices(vertices);
    mesh.setNormals(std::vector<glm::vec3>(8, {0, 1, 0}));
    mesh.setColors(std::vector<core::Color>(8, core::Color(0, 0, 0, 1)));
    // The row has no triangles, so no triangle write finds the bounds and they have to be asked
    // for.
    mesh.RecalculateBounds();
    return mesh;
}

// Bounds are compared exactly, so a range write must end on the very same numbers as a full
// recalculation, not merely close ones.
void ExpectSameMesh(const Mesh& ranged, const Mesh& whole) {
    EXPECT_EQ(ranged.vertices(), whole.vertices());
    EXPECT_EQ(ranged.normals(), whole.normals());
    EXPECT_EQ(ranged.colors(), whole.colors());
    EXPECT_EQ(ranged.bounds().center, whole.bounds().center);
    EXPECT_EQ(ranged.bounds().size, whole.bounds().size);
}

// Puts the same edits into two equal meshes, one by ranges and one by rewriting whole lists, and
// compares them after every edit. The second mesh is the yardstick, so it has to take the plain
// path throughout.
TEST(MeshRangeEditing, ARangeWriteLeavesWhatTheWholeListWriteWould) {
    Mesh ranged = Row();
    Mesh whole = Row();
    // Inside the box, out past it (the bounds grow), then the corner and the new far vertices drawn in (the
    // bounds shrink).
    const std::vector<std::vector<glm::vec3>> edits{
        {{2.5f, 1.5f, 1.0f}, {3.5f, 0.75f, 1.25f}},
        {{4.0f, 3.0f, -2.0f}, {5.0f, -1.0f, 0.5f}},
        {{1.0f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f}},
        {{4.0f, 1.0f, 1.0f}, {5.0f, 1.0f, 1.0f}},
    };
    // Pairs with the edits by position: vertices 2 and 3, then 4 and 5, then 0 and 1, then 4 and 5
    // again. The last edit takes back the two vertices that the second one had pushed out to z -2
    // and y -1 and 3.
    const std::vector<std::size_t> firsts{2, 4, 0, 4};
    for (std::size_t e = 0; e < edits.size(); ++e) {
        const std::vector<glm::vec3>& values = edits[e];
        // The alpha differs from edit to edit (0, 0.25, 0.5, 0.75), so a colour write that went
        // missing cannot be hidden by an earlier one.
        const std::vector<core::Color> colors(values.size(),
                                              core::Color(0, 0, 0, 0.25f * static_cast<float>(e)));
        const std::vector<glm::vec3> normals(values.size(), glm::vec3(0, 0, 1));
        ranged.setVertices(firsts[e], values);
        ranged.setNormals(firsts[e], normals);
        ranged.setColors(firsts[e], colors);

        // Copies each list, patches the same stretch in the copy and writes the whole list back.
        std::vector<glm::vec3> vertices = whole.vertices();
        std::vector<glm::vec3> wholeNormals = whole.normals();
        std::vector<core::Color> wholeColors = whole.colors();
        std::copy(values.begin(), values.end(), vertices.begin() + static_cast<std::ptrdiff_t>(firsts[e]));
        std::copy(normals.begin(), normals.end(),
                  wholeNormals.begin() + static_cast<std::ptrdiff_t>(firsts[e]));
        std::copy(colors.begin(), colors.end(), wholeColors.begin() + static_cast<std::ptrdiff_t>(firsts[e]));
        whole.setVertices(vertices);
        whole.setNormals(wholeNormals);
        whole.setColors(wholeColors);
        // Needed on this side only, as a whole-list write does not move the bounds.
        whole.RecalculateBounds();
        // Adds the number of the edit to failures reported from inside the helper.
        SCOPED_TRACE(e);
        ExpectSameMesh(ranged, whole);
    }
    // x comes from vertex 0, now at (1,1,1), and y from vertex 3, at 0.75 since the first edit. No
    // vertex is left below z 1.
    EXPECT_EQ(ranged.bounds().min(), glm::vec3(1.0f, 0.75f, 1.0f)) << "shrunk to the vertices left";
}

TEST(MeshRangeEditing, ARangeOverWholeListEditsCoversEveryVertex) {
    Mesh mesh = Row();
    std::vector<glm::vec3> moved = mesh.vertices();
    // Leaves the stored box out of date: vertex 0 now lies at z -4, outside it.
    moved[0].z = -4.0f;
    mesh.setVertices(moved);
    EXPECT_EQ(mesh.bounds().min().z, 0.0f) << "a whole-list write holds the bounds";
    const std::vector<glm::vec3> one{{3.0f, 0.0f, 0.0f}};
    mesh.setVertices(3, one);
    // The vertex just written has z 0, so -4 can only come from vertex 0. A range write may not
    // simply stretch the old box around the new values when a whole-list write came before it.
    EXPECT_EQ(mesh.bounds().min().z, -4.0f);
}

TEST(MeshRangeEditing, RangesThatDoNotFitOrAreNotNumbersAreRefused) {
    test::LogCapture log;
    Mesh mesh = Row();
    const Bounds before = mesh.bounds();
    // The first value is good and the second is not. The refusal has to cover both: a (9,9,9)
    // already written would show in the vertices and the bounds.
    const std::vector<glm::vec3> bad{{9.0f, 9.0f, 9.0f}, {std::nanf(""), 0.0f, 0.0f}};
    mesh.setVertices(2, bad);
    EXPECT_TRUE(log.containsError("a vertex position is not a number; vertices refused"));
    const std::vector<glm::vec3> good{{9.0f, 9.0f, 9.0f}, {9.0f, 9.0f, 9.0f}};
    // Two values from vertex 7 would need nine vertices, and the row has eight. The first would
    // fit but is not written either.
    mesh.setVertices(7, good);                                    // runs past the end
    // A range write changes part of a list that is there; it does not create one.
    mesh.setTangents(0, std::vector<glm::vec4>(2, glm::vec4(1))); // the mesh holds no tangents
    EXPECT_EQ(log.count("refused"), 3);
    EXPECT_EQ(mesh.vertices(), Row().vertices());
    EXPECT_EQ(mesh.bounds().size, before.size);
    EXPECT_TRUE(mesh.tangents().empty());
}

using MeshHolders = test::EngineFixture;

TEST_F(MeshHolders, OwnMeshIsACopySoADentStaysOnOneCar) {
    auto body = Quad();
    auto& first = make("car 1").AddComponent<render::MeshFilter>();
    auto& second = make("car 2").AddComponent<render::MeshFilter>();
    first.setSharedMesh(body);
    second.setSharedMesh(body);

    // mesh() gives this filter a copy of its own and keeps it, while sharedMesh() gives the mesh
    // that was handed in.
    const std::shared_ptr<Mesh>& own = first.mesh();
    EXPECT_NE(own, body);
    EXPECT_EQ(first.mesh(), own) << "asked again, the same copy";
    own->setVertices(std::vector<glm::vec3>(4, glm::vec3(9.0f)));
    // The second car still reads the body, whose first vertex has stayed at the origin.
    EXPECT_EQ(second.sharedMesh()->vertices()[0], glm::vec3(0.0f));

    auto& empty = make("marks").AddComponent<render::MeshFilter>();
    // A filter that was given no mesh makes an empty one, so callers can fill it without a null
    // check.
    EXPECT_NE(empty.mesh(), nullptr);
    EXPECT_EQ(empty.mesh()->vertexCount(), 0);
}

} // namespace
} // namespace tv::geometry
