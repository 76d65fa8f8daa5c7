/*
 * Checks the toolkit's hue matrix by its numbers: against the closed formula of a rotation about
 * the grey axis, and by the colours it yields. The tests fill a Mat3 with hueMatrix and either
 * compare elements directly or pass the matrix to shade, which applies it with rows and columns
 * exchanged. The premultiply and rotation helpers are checked element by element.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "toolkit/HueMatrix.h"

namespace {

using Rgb3 = std::array<float, 3>;

// What the hue program computes: the stored rows are read as the matrix's columns.
Rgb3 shade(const Mat3 m, Rgb3 rgb) {
    Rgb3 out{};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            out[j] += m[i][j] * rgb[i];
        }
    }
    return out;
}

void expectRgb(Rgb3 actual, Rgb3 expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "channel " << i;
    }
}

class HueMatrixAngles : public testing::TestWithParam<float> {};

TEST_P(HueMatrixAngles, MatchesClosedFormAndIsARotation) {
    const double h = GetParam();
    const double a = (1 + 2 * std::cos(h)) / 3;
    const double b = (1 - std::cos(h)) / 3 + std::sin(h) / std::sqrt(3.0);
    const double c = (1 - std::cos(h)) / 3 - std::sin(h) / std::sqrt(3.0);
    // Each row is the one above moved right by one, and a + b + c = 1. At 2π/3 the cosine is -0.5,
    // so a = 0, b = 0.5 + 0.5 = 1 and c = 0.
    const double rows[3][3] = {{a, b, c}, {c, a, b}, {b, c, a}};
    Mat3 m;
    hueMatrix(m, GetParam());
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(m[i][j], rows[i][j], 1e-6) << i << "," << j;
        }
    }
    // Orthonormal rows: colours are turned, never stretched.
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            float dot = 0;
            for (int j = 0; j < 3; ++j) {
                dot += m[i][j] * m[k][j];
            }
            EXPECT_NEAR(dot, i == k ? 1.0f : 0.0f, 1e-5);
        }
    }
    // Each column sums to a + b + c = 1, so equal channels come out unchanged: grey has no hue to
    // turn.
    expectRgb(shade(m, {0.5f, 0.5f, 0.5f}), {0.5f, 0.5f, 0.5f});
}

constexpr float kPi = std::numbers::pi_v<float>;
// 6.5 lies just past 2π (about 6.283), so the formula is also checked beyond one full turn.
INSTANTIATE_TEST_SUITE_P(Angles, HueMatrixAngles,
                         testing::Values(0.0f, 2 * kPi / 3, kPi, 4 * kPi / 3, 2 * kPi, 6.5f));

TEST(HueMatrix, ZeroIsIdentityAndAboveTwoPiWraps) {
    Mat3 m;
    hueMatrix(m, 0);
    expectRgb(shade(m, {0.2f, 0.4f, 0.9f}), {0.2f, 0.4f, 0.9f});

    Mat3 wrapped;
    Mat3 base;
    hueMatrix(wrapped, 6.5f);
    hueMatrix(base, 6.5f - 2 * kPi);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(wrapped[i][j], base[i][j], 1e-5);
        }
    }
}

TEST(HueMatrix, ThirdTurnCyclesThePrimariesAsUploaded) {
    Mat3 m;
    hueMatrix(m, 2.0943951f);
    // Row 0 is (0, 1, 0) at this angle, so red lands on green; without the exchange of rows and
    // columns it would land on blue.
    expectRgb(shade(m, {1, 0, 0}), {0, 1, 0});
    expectRgb(shade(m, {0, 1, 0}), {0, 0, 1});
    expectRgb(shade(m, {0, 0, 1}), {1, 0, 0});
}

TEST(HueMatrix, PremultiplyScalesEveryElement) {
    Mat3 m;
    hueMatrix(m, 1.0f);
    Mat3 scaled;
    hueMatrix(scaled, 1.0f);
    premultiplyAlpha(scaled, 128 / 255.0f);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_FLOAT_EQ(scaled[i][j], m[i][j] * (128 / 255.0f));
        }
    }
}

TEST(HueMatrix, MatrixMultIsTheSecondTimesTheFirst) {
    Mat3 a;
    Mat3 b;
    xRotateMat(a, 1, 0);  // rows (1,0,0), (0,0,1), (0,-1,0)
    zRotateMat(b, 1, 0);  // rows (0,1,0), (-1,0,0), (0,0,1)
    Mat3 c;
    matrixMult(a, b, c);
    // The order shows in the result: a · b would have the rows (0,1,0), (0,0,1), (1,0,0).
    const float expected[3][3] = {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}};  // b · a
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_FLOAT_EQ(c[i][j], expected[i][j]) << i << "," << j;
        }
    }
    matrixMult(a, b, a);  // the result may overwrite an input
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_FLOAT_EQ(a[i][j], expected[i][j]);
        }
    }
}

}  // namespace
