/*
 * Checks the CPU side of rendering: primitive and composed mesh geometry, how renderers share or
 * copy materials, and the quality level table. Mesh tests compare bounds and triangle winding with
 * hand-worked numbers, while renderer tests build game objects inside a Runtime and compare
 * pointers to tell a shared object from a copy. QualitySettings is static state that carries over
 * between tests in one process, so the test of its starting values needs to run before anything
 * selects a level.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The name selects the primitive and also becomes the test's suffix, so it must be unique and hold
// only characters gtest accepts in a test name.
struct PrimitiveCase {
    const char* name;
    Vector3 min, max;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, HaveTheirSizeAndEveryTriangleFacesOutwards) {
    PrimitiveType type;
    ASSERT_TRUE(PrimitiveFromName(GetParam().name, type));
    const Mesh& mesh = Mesh::Primitive(type);
    const Bounds b = mesh.bounds();
    // Round shapes are polygons: their rim may fall a little inside the true circle.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.min[i], GetParam().min[i], 0.01f);
        EXPECT_NEAR(b.max[i], GetParam().max[i], 0.01f);
    }
    // Normals are looked up by vertex index below, so a shorter array would be read out of bounds.
    // The assert stops the test first.
    ASSERT_EQ(mesh.normals().size(), mesh.vertices().size());
    // Front faces wind so that their edge cross product points into the shape (the screen's
    // counter-clockwise with z away from the viewer); flat shapes face along their normal.
    const auto& v = mesh.vertices();
    const auto& tri = mesh.GetTriangles(0);
    // With no triangles the loop would count nothing wrong and the test would pass on an empty
    // mesh.
    ASSERT_FALSE(tri.empty());
    int wrong = 0;
    for (std::size_t i = 0; i < tri.size(); i += 3) {
        const Vector3 cross = glm::cross(v[tri[i + 1]] - v[tri[i]], v[tri[i + 2]] - v[tri[i]]);
        // The sum of the three corner normals is left unnormalised because only the sign of the
        // dot product matters.
        const Vector3 outward =
            mesh.normals()[tri[i]] + mesh.normals()[tri[i + 1]] + mesh.normals()[tri[i + 2]];
        // A correct triangle gives a negative dot product. The small margin also lets through
        // triangles with no area, whose cross product is about zero.
        if (glm::dot(cross, outward) > 1e-7f) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(All, Primitives,
                         ::testing::Values(PrimitiveCase{"Cube", Vector3(-0.5f), Vector3(0.5f)},
                                           PrimitiveCase{"Sphere", Vector3(-0.5f), Vector3(0.5f)},
                                           PrimitiveCase{"Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"Cone", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"Plane", {-5, 0, -5}, {5, 0, 5}},
                                           PrimitiveCase{"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComposedMesh, PlacesItsPartsAndKeepsOneSubMeshPerMaterialSlot) {
    auto mesh = Mesh::Compose({{"Cube", {0, 0.5f, 0}, {0, 0, 0}, {2, 1, 3}, 0},
                               {"Cylinder", {0, 1.5f, 1}, {90, 0, 0}, {0.2f, 1, 0.2f}, 1}});
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(0).size(), Mesh::Primitive(PrimitiveType::Cube).GetTriangles(0).size());
    // The barrel, turned to lie along z, reaches one unit either side of z = 1.
    EXPECT_NEAR(mesh->bounds().max.z, 2, 1e-4f);
    EXPECT_NEAR(mesh->bounds().min.x, -1, 1e-4f);
    // Looser than the other bounds because the cylinder's rim is a polygon that may stop short of
    // the full 0.1 radius.
    EXPECT_NEAR(mesh->bounds().max.y, 1.6f, 0.002f);
    // Compose throws on an unknown primitive name, whereas a MeshFilter logs an error and yields
    // no mesh.
    EXPECT_THROW(Mesh::Compose({{"Teapot", {}, {}, Vector3(1), 0}}), std::invalid_argument);
}

// Each test gets a new Runtime, built before its body and destroyed after it, so the objects made
// by Make live within that span.
class Renderers : public ::testing::Test {
protected:
    MeshRenderer* Make(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>()->primitive("Cube");
        return go->AddComponent<MeshRenderer>();
    }
    Runtime runtime;
};

TEST_F(Renderers, OwnCopiesLeaveTheSharedMaterialAlone) {
    Material shared;
    shared.Name("Paint");
    shared.SetColor("_Tint", {0, 1, 0, 1});
    MeshRenderer* a = Make("a");
    MeshRenderer* b = Make("b");
    a->sharedMaterial(&shared);
    b->sharedMaterial(&shared);
    // The first call to material() puts a copy in this renderer's slot, so from here on
    // sharedMaterial() on a returns the copy too.
    Material* own = a->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->Name(), "Paint (Instance)");
    EXPECT_EQ(own->GetColor("_Tint"), (Color{0, 1, 0, 1}));
    own->color({1, 0, 0, 1});
    own->mainTextureOffset({0.5f, 0});
    EXPECT_EQ(shared.color(), Color::White());
    EXPECT_EQ(b->sharedMaterial(), &shared);
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(a->material(), own) << "one copy per slot";

    // A Ref tests false once its object is destroyed, which makes it safe to ask after the copy is
    // gone; the raw pointer own would dangle.
    Ref<Material> copy(own);
    Object::Destroy(&a->gameObject());
    runtime.Step();
    EXPECT_FALSE(copy) << "the copy goes with its renderer";
    EXPECT_TRUE(b->sharedMaterial() == &shared);
}

TEST_F(Renderers, TheMaterialListIsReplacedWholeAndDestroyedMaterialsReadAsNone) {
    MeshRenderer* r = Make("r");
    auto first = std::make_unique<Material>();
    auto second = std::make_unique<Material>();
    r->sharedMaterials({first.get(), second.get()});
    EXPECT_EQ(r->materials().size(), 2u);
    // Assigning one material shrinks the list from two slots to one, and puts the original back in
    // place of the copy that materials() made.
    r->sharedMaterials({second.get()});
    EXPECT_EQ(r->sharedMaterials(), std::vector<Material*>{second.get()});
    second.reset();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // An empty slot gives null here too, and no copy is made from nothing.
    EXPECT_EQ(r->material(), nullptr);
}

TEST_F(Renderers, AMeshFilterBuildsFromItsRecipeAndSaysWhenItCannot) {
    GameObject* go = GameObject::Create("tank");
    auto* filter = go->AddComponent<MeshFilter>();
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    filter->primitive("Sphere");
    EXPECT_EQ(filter->sharedMesh(), &Mesh::Primitive(PrimitiveType::Sphere));
    // Parts take over from the primitive name set earlier. The upper cube is centred at y = 1, so
    // the top is 1 + 0.5 = 1.5.
    filter->parts({{"Cube", {}, {}, Vector3(1), 0}, {"Cube", {0, 1, 0}, {}, Vector3(1), 0}});
    Mesh* composed = filter->sharedMesh();
    ASSERT_NE(composed, nullptr);
    EXPECT_NEAR(composed->bounds().max.y, 1.5f, 1e-4f);
    EXPECT_EQ(filter->sharedMesh(), composed) << "built once for one recipe";
    LogCapture log;
    // The parts are emptied so that the primitive name decides the mesh again.
    filter->parts({});
    filter->primitive("Teapot");
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    // Asked a second time on purpose: the failure is remembered for the recipe, so the log below
    // holds one error, not two.
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "tank: unknown primitive \"Teapot\""), 1);
}

TEST(Quality, LevelsAreTheProjectsFourAndOutOfRangeIsRefused) {
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
    EXPECT_EQ(QualitySettings::antiAliasing(), 0) << "before a level is selected";
    EXPECT_TRUE(QualitySettings::shadows());
    QualitySettings::SetQualityLevel(2);
    // Neither 7 nor -1 is clamped to the nearest level; both leave level 2 selected.
    QualitySettings::SetQualityLevel(7);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(0);
}

struct LevelCase {
    int index;
    int antiAliasing;
    bool shadows;
};
class QualityLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(QualityLevels, SelectingOneSetsItsMultisamplingAndShadows) {
    // Both settings start at values the level must change: shadows at the opposite, and 8 samples,
    // which none of the cases expects. A level that left either alone would fail.
    QualitySettings::shadows(!GetParam().shadows);
    QualitySettings::antiAliasing(8);
    QualitySettings::SetQualityLevel(GetParam().index);
    EXPECT_EQ(QualitySettings::antiAliasing(), GetParam().antiAliasing);
    EXPECT_EQ(QualitySettings::shadows(), GetParam().shadows);
    QualitySettings::antiAliasing(3);
    EXPECT_EQ(QualitySettings::antiAliasing(), 2) << "set on its own, rounded down to a sample count";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().index);
}
INSTANTIATE_TEST_SUITE_P(Project, QualityLevels,
                         ::testing::Values(LevelCase{0, 0, false}, LevelCase{1, 0, true},
                                           LevelCase{2, 2, true}, LevelCase{3, 4, true}));

} // namespace
