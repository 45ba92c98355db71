/*
 * Builds, chains and applies 3D transforms by handing the work to glm in double precision. The
 * sixteen numbers are stored column by column, as glm lays them out, with the translation at
 * indices 12 to 14. Each operation converts to a glm matrix and stores its result in a new
 * Matrix3D, so the operands never change.
 */
#include "platform/render/Geometry3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace platform {

namespace {

using Columns = std::array<double, 16>;

glm::dvec3 toGlm(Point3D point) { return {point.x, point.y, point.z}; }

glm::dmat4 toGlm(const Columns& columns) { return glm::make_mat4(columns.data()); }

void store(const glm::dmat4& matrix, Columns& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = matrix[static_cast<int>(i / 4)][static_cast<int>(i % 4)];
}

} // namespace

Matrix3D::Matrix3D(const Matrix& plane)
    : columns_{plane.a, plane.b, 0, 0, plane.c, plane.d, 0, 0, 0, 0, 1, 0, plane.tx, plane.ty, 0, 1} {}

// glm multiplies each new step on the right, so the step written last acts on a point first. The
// calls therefore read in reverse: position first, pivot last. Angles are in radians.
Matrix3D Matrix3D::compose(Point3D position, Point3D pivot, Point3D scale, Point3D rotation) {
    glm::dmat4 matrix = glm::translate(glm::dmat4(1), toGlm(position));
    matrix = glm::rotate(matrix, rotation.z, {0, 0, 1});
    matrix = glm::rotate(matrix, rotation.y, {0, 1, 0});
    matrix = glm::rotate(matrix, rotation.x, {1, 0, 0});
    Matrix3D result;
    store(glm::translate(glm::scale(matrix, toGlm(scale)), -toGlm(pivot)), result.columns_);
    return result;
}

Matrix3D Matrix3D::then(const Matrix3D& next) const {
    Matrix3D result;
    // Column vectors: the right-hand factor acts first.
    store(toGlm(next.columns_) * toGlm(columns_), result.columns_);
    return result;
}

// Needs an invertible matrix; a scale of 0 on one axis already rules that out.
Matrix3D Matrix3D::inverted() const {
    Matrix3D result;
    store(glm::inverse(toGlm(columns_)), result.columns_);
    return result;
}

Point3D Matrix3D::transformPoint(Point3D point) const {
    // The 1 lets the translation take effect.
    const glm::dvec4 result = toGlm(columns_) * glm::dvec4(toGlm(point), 1);
    return {result.x, result.y, result.z};
}

// The eye must not lie at the depth of the point. With the eye at z = -500 and a point at z = 500,
// the share is 0.5, so the point lands halfway towards the eye's x and y; at z = 0 it stays put.
Point projectOntoPlane(Point3D eye, Point3D point) {
    const double share = eye.z / (eye.z - point.z);
    return {eye.x + (point.x - eye.x) * share, eye.y + (point.y - eye.y) * share};
}

} // namespace platform
