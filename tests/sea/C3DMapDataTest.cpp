#include "sea/C3DMapData.h"

#include "engine/CInputManager.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/CVillageElement.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const RECT kView{16, 32, 480, 464};

// The mesh's edges, horizon and depth at the sailing camera and at the top
// of the camera's rise, as the formulas give them (to a pixel).
TEST(SeaProjection, MeshAtSailingAndRaisedCamera)
{
    struct Case {
        int tilt;
        int horizonRow, horizonY;
        float nearLeft, nearRight, nearY, nearRhw;
    } cases[] = {
        {0, 80, 73, -216, 712, 463.8f, 2.83f},
        {17, 96, 150, -1343, 1839, 987.8f, 9.70f},
    };
    for (const Case& c : cases) {
        C3DMapData m(kView);
        ASSERT_TRUE(m.Build(c.tilt));
        const plat::TLVertex* v = m.GetVertices();
        EXPECT_NEAR(v[32].sx, c.nearLeft, 1) << c.tilt;
        EXPECT_NEAR(v[33].sx, c.nearRight, 1) << c.tilt;
        EXPECT_NEAR(v[32].sy, c.nearY, 1) << c.tilt;
        EXPECT_NEAR(v[32].rhw, c.nearRhw, 0.01) << c.tilt;
        EXPECT_EQ(m.GetHorizonRow(), c.horizonRow);
        EXPECT_EQ(m.GetHorizonY(), c.horizonY);
        EXPECT_EQ(m.GetHorizonIndex() % 2, 0) << "the strip starts on a row's west vertex";
        // Each row's vertices: west at u 0, east at u 1, v = row / 16, one
        // depth and one screen row for both.
        for (int i = 0; i < C3DMapData::kRows; ++i) {
            EXPECT_EQ(v[2 * i].tu, 0);
            EXPECT_EQ(v[2 * i + 1].tu, 1);
            EXPECT_FLOAT_EQ(v[2 * i].tv, float(i) / 16);
            EXPECT_EQ(v[2 * i].sy, v[2 * i + 1].sy);
            EXPECT_EQ(v[2 * i].rhw, v[2 * i + 1].rhw);
        }
        // From the horizon on every row lies lower on the screen.
        for (int i = m.GetHorizonIndex(); i + 2 < C3DMapData::kVertexCount; i += 2)
            EXPECT_LT(v[i].sy, v[i + 2].sy);
    }
    // The matrices: a quarter turn of view; the eye half a unit behind.
    C3DMapData m(kView);
    m.Build(0);
    EXPECT_NEAR(m.GetProjection()._11, 0.7071f, 1e-4f);
    EXPECT_NEAR(m.GetProjection()._34, 0.7071f, 1e-4f);
    EXPECT_NEAR(m.GetViewMatrix()._43, 0.5f, 1e-6f);
    EXPECT_FALSE(C3DMapData(RECT{10, 10, 10, 40}).Build(0));
}

TEST(SeaProjection, SquareAndScreenRoundTrips)
{
    for (int tilt : {0, 17}) {
        C3DMapData m(kView);
        ASSERT_TRUE(m.Build(tilt));
        // The fleet's own spot comes back exactly.
        POINT fleet{128, 192};
        ASSERT_TRUE(m.SquareToScreenInt(&fleet));
        POINT back = fleet;
        ASSERT_TRUE(m.ScreenToSquareInt(&back));
        EXPECT_EQ(back.x, 128);
        EXPECT_EQ(back.y, 192);
        // Every point in front of the horizon: to the screen and back within
        // the rounding of a pixel.
        for (int y = m.GetHorizonRow() + 4; y < 256; y += 9)
            for (int x = 0; x <= 256; x += 16) {
                float p[2] = {float(x), float(y)};
                ASSERT_TRUE(m.SquareToScreen(p, nullptr, nullptr));
                ASSERT_TRUE(m.ScreenToSquare(p)) << x << ", " << y;
                EXPECT_NEAR(p[0], x, 0.05) << tilt;
                EXPECT_NEAR(p[1], y, 0.05) << tilt;
            }
        // Screen points beside the mesh give square x outside 0..256; a
        // point above the horizon and one below the near row give none.
        float beside[2] = {float(kView.left), float(fleet.y)};
        ASSERT_TRUE(m.ScreenToSquare(beside));
        EXPECT_GT(beside[0], 0);
        float above[2] = {200, float(m.GetHorizonY() - 2)}, below[2] = {200, 2000};
        EXPECT_FALSE(m.ScreenToSquare(above));
        EXPECT_FALSE(m.ScreenToSquare(below));
        EXPECT_EQ(above[1], float(m.GetHorizonY() - 2)) << "left unchanged";
        // Off the square's sides or north of it: no screen point.
        float off[3][2] = {{-1, 200}, {257, 200}, {100, -1}};
        for (auto& o : off)
            EXPECT_FALSE(m.SquareToScreen(o, nullptr, nullptr));
        // Beyond the horizon a point still maps, below the horizon.
        float hidden[2] = {128, 10};
        ASSERT_TRUE(m.SquareToScreen(hidden, nullptr, nullptr));
        EXPECT_GT(hidden[1], m.GetHorizonY());
    }
}

TEST(SeaProjection, DepthAndSizeFollowTheStrip)
{
    C3DMapData m(kView);
    m.Build(0);
    const plat::TLVertex* v = m.GetVertices();
    // On row 12: the row's depth, and a size scaled by the row's width.
    float p[2] = {128, 192}, depth = 0, size = 16;
    m.SquareToScreen(p, &depth, &size);
    EXPECT_FLOAT_EQ(depth, v[24].rhw);
    EXPECT_FLOAT_EQ(size, (v[25].sx - v[24].sx) * 16 / 256);
    // In the far three quarters the size shrinks by b + 0.25 as well.
    float q[2] = {128, 96}, far = 16;
    m.SquareToScreen(q, nullptr, &far);
    EXPECT_FLOAT_EQ(far, (v[13].sx - v[12].sx) * 16 / 256 * (96.0f / 256 + 0.25f));
}

TEST(SeaProjection, RowTableStacksBandsFromTheHorizon)
{
    for (int tilt : {0, 17}) {
        C3DMapData m(kView);
        m.Build(tilt);
        const auto& rows = m.GetRowTable();
        ASSERT_FALSE(rows.empty());
        EXPECT_LE(int(rows.size()), 256 - m.GetHorizonRow());
        // Rows less than a pixel apart near the horizon get no band.
        EXPECT_GE(rows.front().textureRow, m.GetHorizonRow());
        int y = m.GetHorizonY();
        for (size_t i = 0; i < rows.size(); ++i) {
            const SMapRow& r = rows[i];
            POINT a{0, r.textureRow};
            m.SquareToScreenInt(&a);
            EXPECT_EQ(a.y, y) << "bands follow each other without gaps";
            EXPECT_GT(r.height, 0);
            EXPECT_LT(r.left, r.right);
            if (i > 0)
                EXPECT_GT(r.textureRow, rows[i - 1].textureRow);
            y += r.height;
        }
        EXPECT_EQ(rows.back().textureRow, 255);
    }
}

TEST(SeaProjection, HazeShadesTheFarRowsInQualityMode)
{
    SSystemData saved = g_systemData;
    struct Case {
        int kind;
        uint32_t farSpecular;
    } cases[] = {{0, 0xDFDFDF}, {1, 0x1F1F1F}, {2, 0xDF1F1F}};
    for (const Case& c : cases) {
        g_systemData.SetGraphicsMode(0);
        C3DMapData m(kView);
        m.Build(0);
        m.SetShading(c.kind);
        const plat::TLVertex* v = m.GetVertices();
        EXPECT_EQ(v[32].diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(v[32].specular, 0u);
        EXPECT_EQ(v[18].diffuse, 0xFFFFFFFFu) << "row 9";
        EXPECT_EQ(v[16].diffuse, 0xFFBFBFBFu) << "row 8";
        EXPECT_EQ(v[14].diffuse, 0xFF7F7F7Fu) << "row 7";
        EXPECT_EQ(v[11].diffuse, 0xFF000000u) << "row 5";
        EXPECT_EQ(v[0].specular, c.farSpecular) << c.kind;
    }
    for (int mode : {1, 2}) {
        g_systemData.SetGraphicsMode(mode);
        C3DMapData m(kView);
        m.Build(0);
        m.SetShading(1);
        EXPECT_EQ(m.GetVertices()[0].diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(m.GetVertices()[0].specular, 0u);
    }
    g_systemData = saved;
}

// Clicks find what lies under the mouse: a ship of the battle, a visited
// town by its marker's centre, a discovered village.
TEST(SeaProjection, PicksShipsTownsAndVillages)
{
    CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    ASSERT_TRUE(fleet);
    SWorldPos savedFleet = fleet->m_position;
    fleet->m_position = {20000, 8000};
    C3DMapData m(kView);
    m.Build(0);
    auto mouseOn = [&](float x, float y) {
        POINT p{int(x), int(y)};
        ASSERT_TRUE(m.SquareToScreenInt(&p));
        g_inputManager.SetMousePosition(p);
    };

    CTown* town = GetTownElement()->GetTown(5);
    CTown saved = *town;
    town->m_position = {20000 - 60, 8000 - 40}; // marker top-left at square (68, 152)
    town->m_isCity = 1;
    town->SetInUse(1);
    town->SetVisited(0);
    mouseOn(68 + 24, 152 + 24);
    EXPECT_EQ(m.PickTown(), C3DMapData::kNoTown) << "never visited";
    town->SetVisited(1);
    EXPECT_EQ(m.PickTown(), 5);
    mouseOn(68 + 24 + 17, 152 + 24);
    EXPECT_EQ(m.PickTown(), C3DMapData::kNoTown) << "17 units off the centre";
    *town = saved;

    CVillage* village = GetVillageElement()->GetVillage(3);
    SWorldPos savedVillage = village->m_position;
    int wasDiscovered = village->IsDiscovered();
    village->m_position = {20000 + 30, 8000 - 20};
    village->SetDiscovered(1);
    mouseOn(128 + 30 + 16, 192 - 20 + 16);
    EXPECT_EQ(m.PickVillage(), 3);
    village->SetDiscovered(0);
    EXPECT_EQ(m.PickVillage(), C3DMapData::kNoVillage);
    village->SetDiscovered(wasDiscovered);
    village->m_position = savedVillage;

    CMobileShip* ship = GetMobileShipElement()->GetShip(7);
    CMobileShip savedShip = *ship;
    ship->ship = 3;
    ship->state = 0;
    ship->x = (20000 + 10) * kFineScale;
    ship->y = (8000 + 20) * kFineScale;
    mouseOn(128 + 10 + 8, 192 + 20);
    EXPECT_EQ(m.PickShip(), ship) << "8 units away";
    mouseOn(128 + 10 + 9, 192 + 20);
    EXPECT_EQ(m.PickShip(), nullptr);
    ship->state = CMobileShip::kStateBeaten;
    mouseOn(128 + 10, 192 + 20);
    EXPECT_EQ(m.PickShip(), nullptr) << "out of the battle";
    *ship = savedShip;

    // Outside the view, or above the horizon, nothing is picked.
    g_inputManager.SetMousePosition(POINT{kView.left + 100, m.GetHorizonY() - 3});
    EXPECT_EQ(m.PickTown(), C3DMapData::kNoTown);
    fleet->m_position = savedFleet;
}

} // namespace
