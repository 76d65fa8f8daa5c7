#pragma once

// 3 by 3 colour matrices held as three rows of three floats, as the hue program uploads them.
using Mat3 = float[3][3];

// Rotation of colours by `angle` radians about the grey axis: rows (a, b, c), (c, a, b), (b, c, a).
void hueMatrix(Mat3 m, float angle);
// Multiplies all nine elements by `alpha`.
void premultiplyAlpha(Mat3 m, float alpha);
// Rotations about one colour axis, given the sine `rs` and cosine `rc` of the angle.
void xRotateMat(Mat3 m, float rs, float rc);
void yRotateMat(Mat3 m, float rs, float rc);
void zRotateMat(Mat3 m, float rs, float rc);
// c = b · a.
void matrixMult(const Mat3 a, const Mat3 b, Mat3 c);
