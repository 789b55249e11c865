// The values a drawn body is given, worked out by hand from the drawing rules: brightness from
// distance (1 at the origin, 0.25 at the render distance) less the flicker's drop (up to 60 % at
// full flicker), alpha from the fade-in and the far fade (linear to 0 over the outer 15 %),
// nearness and the line width it gives (3 pixels at the origin, 1 at the render distance); the
// widths of the legacy glow passes; and the widest glow line a driver's range allows.
#include "app/app.h"
#include "render/draw.h"
#include "render/glow.h"

#include <gtest/gtest.h>

namespace {

constexpr float RENDER_DIST = 140.0f;
// Well under one step of an 8-bit channel, wide enough for single-precision rounding.
constexpr float VALUE_TOLERANCE = 1e-4f;

TEST(BodyVisibility, FollowsDistanceFadeAndFlicker) {
    struct Case {
        const char* name;
        float distance; // fraction of the render distance
        float fade;
        float flicker;    // 0 .. 1
        int flicker_draw; // 0 .. 32767
        float brightness, alpha, nearness, width;
    };
    const Case cases[] = {
        {"origin", 0.0f, 1.0f, 0.0f, 0, 1.0f, 1.0f, 1.0f, 3.0f},
        {"half way", 0.5f, 1.0f, 0.0f, 0, 0.625f, 1.0f, 0.5f, 2.0f},
        {"a quarter out", 0.25f, 1.0f, 0.0f, 0, 0.8125f, 1.0f, 0.75f, 2.5f},
        {"before the far fade", 0.84f, 1.0f, 0.0f, 0, 0.37f, 1.0f, 0.16f, 1.32f},
        {"in the far fade", 0.86f, 1.0f, 0.0f, 0, 0.355f, 0.14f / 0.15f, 0.14f, 1.28f},
        {"nine tenths out", 0.9f, 1.0f, 0.0f, 0, 0.325f, 0.1f / 0.15f, 0.1f, 1.2f},
        {"at the render distance", 1.0f, 1.0f, 0.0f, 0, 0.25f, 0.0f, 0.0f, 1.0f},
        {"beyond it", 1.3f, 1.0f, 0.0f, 0, 0.25f, 0.0f, 0.0f, 1.0f},
        {"fading in", 0.5f, 0.4f, 0.0f, 0, 0.625f, 0.4f, 0.5f, 2.0f},
        {"fading in and out", 0.9f, 0.5f, 0.0f, 0, 0.325f, 0.5f * 0.1f / 0.15f, 0.1f, 1.2f},
        {"not faded in yet", 0.2f, 0.0f, 0.0f, 0, 0.85f, 0.0f, 0.8f, 2.6f},
        {"full flicker, largest draw", 0.0f, 1.0f, 1.0f, 32767, 0.4f, 1.0f, 1.0f, 3.0f},
        {"full flicker, zero draw", 0.0f, 1.0f, 1.0f, 0, 1.0f, 1.0f, 1.0f, 3.0f},
        {"full flicker, middle draw", 0.0f, 1.0f, 1.0f, 16384, 1.0f - 16384.0f / 32767 * 0.6f, 1.0f,
         1.0f, 3.0f},
        {"half flicker half way", 0.5f, 1.0f, 0.5f, 32767, 0.625f * 0.7f, 1.0f, 0.5f, 2.0f},
        {"flicker at the off threshold", 0.0f, 1.0f, 0.001f, 32767, 1.0f, 1.0f, 1.0f, 3.0f},
        {"flicker just above it", 0.0f, 1.0f, 0.002f, 32767, 1.0f - 0.0012f, 1.0f, 1.0f, 3.0f},
        {"flicker leaves alpha alone", 0.9f, 1.0f, 1.0f, 32767, 0.325f * 0.4f, 0.1f / 0.15f, 0.1f,
         1.2f},
    };
    for (const Case& c : cases) {
        const float d = c.distance * RENDER_DIST;
        const BodyVisibility seen =
            body_visibility(d * d, RENDER_DIST, c.fade, c.flicker, c.flicker_draw);
        EXPECT_NEAR(seen.brightness, c.brightness, VALUE_TOLERANCE) << c.name;
        EXPECT_NEAR(seen.alpha, c.alpha, VALUE_TOLERANCE) << c.name;
        EXPECT_NEAR(seen.nearness, c.nearness, VALUE_TOLERANCE) << c.name;
        EXPECT_NEAR(body_line_width(c.nearness), c.width, VALUE_TOLERANCE) << c.name;
    }
}

TEST(LegacyGlow, PassWidthsStepFromTheBodysWidthToTheWidest) {
    struct Case {
        float line_width, widest;
        float widths[8]; // five widened passes, then the three enlarged ones
    };
    const Case cases[] = {
        {3.0f, 10.0f, {4.4f, 5.8f, 7.2f, 8.6f, 10.0f, 10.0f, 10.0f, 10.0f}},
        {1.0f, 10.0f, {2.8f, 4.6f, 6.4f, 8.2f, 10.0f, 10.0f, 10.0f, 10.0f}},
        {2.0f, 7.5f, {3.1f, 4.2f, 5.3f, 6.4f, 7.5f, 7.5f, 7.5f, 7.5f}},
        // A driver narrower than the body: the passes narrow toward its limit.
        {3.0f, 2.0f, {2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 2.0f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        for (int pass = 1; pass <= 8; ++pass)
            EXPECT_NEAR(legacy_glow_width(pass, c.line_width, c.widest), c.widths[pass - 1], 1e-5f)
                << "width " << c.line_width << ", widest " << c.widest << ", pass " << pass;
    }
}

TEST(LegacyGlow, WidestLineFollowsTheDriversRangeUpToTen) {
    struct Case {
        float range_end, widest;
    };
    const Case cases[] = {
        {0.0f, 10.0f},  {0.5f, 10.0f},  {1.0f, 10.0f},   {1.5f, 1.5f},     {7.5f, 7.5f},
        {10.0f, 10.0f}, {10.5f, 10.0f}, {255.0f, 10.0f}, {2048.0f, 10.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_width_limit(c.range_end), c.widest) << "range ending at " << c.range_end;
}

} // namespace
