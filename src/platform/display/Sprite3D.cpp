/*
 * Builds the container's transform in space; depth has neither a pivot nor a scale of its own.
 */
#include "platform/display/Sprite3D.h"

namespace platform {

Matrix3D Sprite3D::transformationMatrix3D() const {
    return Matrix3D::compose({x(), y(), z_}, {pivotX(), pivotY(), 0}, {scaleX(), scaleY(), 1},
                             {rotationX_, rotationY_, rotation()});
}

} // namespace platform
