/*
 * Signed distance functions in pixels, negative inside, which fillShape and fillShapeMask turn
 * into coverage. sdStar builds vertex arrays and passes them to sdPolygon. sdPolygon takes the
 * nearest edge distance from sdSegment and decides the sign with an even-odd crossing test.
 */
#include "shapes.h"

float sdCircle(float px, float py, float cx, float cy, float r) {
  return std::hypot(px - cx, py - cy) - r;
}

float sdRoundBox(float px, float py, float cx, float cy, float hw, float hh, float r) {
  // q is how far the point lies beyond a box shrunk by the corner radius; subtracting r at the end
  // rounds the corners back out.
  float qx = std::fabs(px - cx) - hw + r;
  float qy = std::fabs(py - cy) - hh + r;
  float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  // Inside the box, the larger (less negative) component gives the distance to the nearest side.
  return outside + std::min(std::max(qx, qy), 0.f) - r;
}

float sdSegment(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax;
  float dy = by - ay;
  float len2 = dx * dx + dy * dy;
  // t projects the point onto the segment and clamps it to the ends. A zero-length segment
  // measures to a.
  float t = len2 > 0.f ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.f, 1.f) : 0.f;
  return std::hypot(px - (ax + dx * t), py - (ay + dy * t));
}

float sdPolygon(float px, float py, const float* xs, const float* ys, int n) {
  float d = 1e9f;
  bool inside = false;
  // j trails i, so the closing edge from the last vertex back to the first is included.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    d = std::min(d, sdSegment(px, py, xs[j], ys[j], xs[i], ys[i]));
    bool crosses = (ys[i] > py) != (ys[j] > py);
    // Each edge crossed by a ray running right from the point toggles inside. The crosses test
    // excludes horizontal edges, so the division never sees zero.
    if (crosses && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i]) inside = !inside;
  }
  return inside ? -d : d;
}

float sdStar(float px, float py, float cx, float cy, float outer, float inner, int points,
             float rotation) {
  float xs[32];
  float ys[32];
  // Capping at 16 points keeps a star's 32 vertices within the arrays.
  int n = std::min(points, 16);
  bool star = inner != outer;
  int count = star ? n * 2 : n;
  for (int i = 0; i < count; ++i) {
    float r = (star && (i % 2 == 1)) ? inner : outer;
    // Subtracting π/2 puts vertex 0 straight up in image coordinates.
    float angle =
        rotation - 1.5707963f + 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    xs[i] = cx + r * std::cos(angle);
    ys[i] = cy + r * std::sin(angle);
  }
  return sdPolygon(px, py, xs, ys, count);
}

float sdLeaf(float px, float py, float ax, float ay, float bx, float by, float width) {
  float dx = bx - ax;
  float dy = by - ay;
  float len = std::hypot(dx, dy);
  // A zero-length leaf reads as far outside every pixel.
  if (len <= 0.f) return 1e9f;
  float ux = dx / len;
  float uy = dy / len;
  float along = (px - ax) * ux + (py - ay) * uy;
  float across = -(px - ax) * uy + (py - ay) * ux;
  float t = along / len;
  // Past either end, the distance is taken to the nearer tip.
  if (t < 0.f || t > 1.f) {
    float ex = t < 0.f ? ax : bx;
    float ey = t < 0.f ? ay : by;
    return std::hypot(px - ex, py - ey);
  }
  // The half-width follows a sine that is zero at both tips, trimmed by up to 25% toward b, so the
  // leaf is fuller nearer a.
  float half = width * 0.5f * std::sin(3.1415927f * t) * (1.f - 0.25f * t);
  return std::fabs(across) - half;
}
