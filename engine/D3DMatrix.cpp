/*
 * Computes the two matrices directly from their formulas, overwriting the whole output each time;
 * the view matrix is built from axes made by the local vector helpers.
 */
#include "engine/D3DMatrix.h"

#include <cmath>

namespace {

D3DVector Sub(const D3DVector& a, const D3DVector& b) { return D3DVector{a.x - b.x, a.y - b.y, a.z - b.z}; }
D3DVector Cross(const D3DVector& a, const D3DVector& b)
{
    return D3DVector{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const D3DVector& a, const D3DVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
D3DVector Normalised(const D3DVector& v)
{
    float length = std::sqrt(Dot(v, v));
    // A zero-length vector comes back unchanged instead of being divided by zero.
    return length > 0 ? D3DVector{v.x / length, v.y / length, v.z / length} : v;
}

} // namespace

void MakeProjectionMatrix(D3DMatrix* out, float nearPlane, float farPlane, float fieldOfViewDegrees)
{
    *out = D3DMatrix{};
    float a = float(double(fieldOfViewDegrees) * 3.14159265358979323846 / 360.0);
    float q = std::sin(a) / (1.0f - nearPlane / farPlane);
    out->_11 = out->_22 = std::cos(a);
    out->_34 = std::sin(a);
    out->_33 = q;
    // With w = z × sin a, the depth z / w comes out as 0 at the near plane and 1 at the far plane.
    out->_43 = -q * nearPlane;
}

void MakeViewMatrix(D3DMatrix* out, const D3DVector& eye, const D3DVector& target, const D3DVector& up)
{
    D3DVector v = Normalised(Sub(target, eye));
    D3DVector r = Normalised(Cross(up, v));
    D3DVector u = Normalised(Cross(v, r));
    *out = D3DMatrix{r.x, u.x, v.x, 0, r.y, u.y, v.y, 0, r.z, u.z, v.z, 0, -Dot(r, eye), -Dot(u, eye), -Dot(v, eye), 1};
}
