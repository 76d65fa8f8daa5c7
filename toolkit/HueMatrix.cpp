/*
 * Fills and combines 3 by 3 colour matrices in arrays owned by the caller. The builders and
 * matrixMult overwrite all nine elements through assign, while premultiplyAlpha changes its matrix
 * in place.
 */
#include "toolkit/HueMatrix.h"

#include <cmath>

namespace {

void assign(Mat3 m, const Mat3 rows) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m[i][j] = rows[i][j];
        }
    }
}

}  // namespace

void hueMatrix(Mat3 m, float angle) {
    constexpr float kInvSqrt3 = 0.57735026f;
    constexpr float kThird = 1.0f / 3.0f;
    float sinH = 0;
    float cosH = 0;
    sincosf(angle, &sinH, &cosH);
    // a + b + c is 1, so greys keep their value. Angle 0 gives a = 1, b = c = 0, the identity; 120
    // degrees gives b = 1, a = c = 0, which cycles the three channels.
    const float a = (1 + 2 * cosH) * kThird;
    const float b = (1 - cosH) * kThird + sinH * kInvSqrt3;
    const float c = (1 - cosH) * kThird - sinH * kInvSqrt3;
    const Mat3 rows = {{a, b, c}, {c, a, b}, {b, c, a}};
    assign(m, rows);
}

void premultiplyAlpha(Mat3 m, float alpha) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m[i][j] *= alpha;
        }
    }
}

void xRotateMat(Mat3 m, float rs, float rc) {
    const Mat3 rows = {{1, 0, 0}, {0, rc, rs}, {0, -rs, rc}};
    assign(m, rows);
}

void yRotateMat(Mat3 m, float rs, float rc) {
    const Mat3 rows = {{rc, 0, -rs}, {0, 1, 0}, {rs, 0, rc}};
    assign(m, rows);
}

void zRotateMat(Mat3 m, float rs, float rc) {
    const Mat3 rows = {{rc, rs, 0}, {-rs, rc, 0}, {0, 0, 1}};
    assign(m, rows);
}

void matrixMult(const Mat3 a, const Mat3 b, Mat3 c) {
    // Summing into a local array lets c be the same array as a or b.
    float product[3][3] = {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                product[i][j] += b[i][k] * a[k][j];
            }
        }
    }
    assign(c, product);
}
