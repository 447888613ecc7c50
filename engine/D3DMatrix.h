#pragma once
// The matrices of the 3D sea view: 4 × 4 floats laid out for row vectors
// (a point is a row multiplied from the left), _11 to _44.
struct D3DMatrix {
    float _11, _12, _13, _14;
    float _21, _22, _23, _24;
    float _31, _32, _33, _34;
    float _41, _42, _43, _44;
};

struct D3DVector {
    float x, y, z;
};

// The perspective projection: a is half the field of view; _11 = _22 =
// cos a, _34 = sin a, _33 = Q = sin a / (1 − near / far), _43 = −Q × near,
// all else 0.
void MakeProjectionMatrix(D3DMatrix* out, float nearPlane, float farPlane, float fieldOfViewDegrees);
// The left-handed look-at matrix from the eye towards the target.
void MakeViewMatrix(D3DMatrix* out, const D3DVector& eye, const D3DVector& target, const D3DVector& up);
