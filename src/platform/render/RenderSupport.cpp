/*
 * Keeps the transform, blend mode, culling and clip in force, and turns textures, rectangles and
 * lines into four-cornered quads. The drawing operations end in `draw`, which projects the corners
 * and submits the quad to the renderer, or appends it to a recording while one is open. Clips and
 * filter layers go straight to the renderer. `reset` must come before the first drawing of a pass,
 * as it sets the camera that `project` needs.
 */
#include "platform/render/RenderSupport.h"

#include "platform/core/Error.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {

QuadCorners cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}};
}

/// Whether three homogeneous points run clockwise on the screen, as those of an unturned quad do.
bool facesViewer(const Point3D& a, const Point3D& b, const Point3D& c) {
    // This is the determinant of the three points, which needs no division by z. The corners (0,
    // 0, 1), (1, 0, 1), (0, 1, 1) give 1; with the first two swapped, as in a mirrored quad, they
    // give -1. Points on one line give 0 and count as turned away.
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x) > 0;
}

} // namespace

RenderSupport::RenderSupport(Renderer& renderer) : renderer_(renderer) {}

// Clears whatever an unfinished pass left behind, including a pointer to a recording whose vector
// may be gone.
void RenderSupport::reset(Point3D camera) {
    camera_ = camera;
    state_ = {};
    savedStates_.clear();
    spaces_.clear();
    clips_.clear();
    recording_ = nullptr;
}

// Clips are not part of the saved state, so they need their own pops.
void RenderSupport::pushMatrix() { savedStates_.push_back(state_); }

void RenderSupport::popMatrix() {
    if (savedStates_.empty()) throw Error("No matrix was saved");
    state_ = savedStates_.back();
    savedStates_.pop_back();
}

void RenderSupport::prependMatrix(const Matrix& matrix) { state_.matrix = matrix.then(state_.matrix); }

// The 2D matrix so far is folded into the new space, followed by the enclosing space if there is
// one. Later 2D transforms then start afresh inside it. Spaces are only appended until the next
// reset, so an index in a saved state stays valid after popMatrix.
void RenderSupport::prependMatrix3D(const Matrix3D& matrix) {
    recordingComplete_ = false;
    Matrix3D space = matrix.then(Matrix3D(state_.matrix));
    if (state_.space >= 0) space = space.then(spaces_[static_cast<std::size_t>(state_.space)]);
    state_.matrix = {};
    state_.space = static_cast<int>(spaces_.size());
    spaces_.push_back(space);
}

void RenderSupport::setBlendMode(BlendMode mode) {
    if (mode != BlendMode::AUTO) state_.blendMode = mode;
}

void RenderSupport::setBackFaceCulling(bool on) { state_.culling = on; }

void RenderSupport::pushClipRect(const Rect& stageRect) {
    recordingComplete_ = false;
    // Each entry is already cut to the one below it, so the top alone is the whole clip and a pop
    // need only restore the entry beneath.
    clips_.push_back(clips_.empty() ? stageRect : stageRect.intersected(clips_.back()));
    renderer_.setClip(clips_.back());
}

void RenderSupport::popClipRect() {
    if (clips_.empty()) throw Error("No clip rectangle was pushed");
    clips_.pop_back();
    renderer_.setClip(clips_.empty() ? std::nullopt : std::optional(clips_.back()));
}

Rect RenderSupport::toStage(const Rect& rect) const {
    std::optional<Rect> bounds;
    for (const Point corner : cornersOf(rect)) {
        const Point3D point = project(corner);
        const Rect spot{point.x / point.z, point.y / point.z, 0, 0};
        bounds = bounds ? bounds->united(spot) : spot;
    }
    // There are four corners, so the box has been set by now.
    return *bounds;
}

void RenderSupport::drawTexture(const Texture& texture, const Rect& area, Color tint, double alpha) {
    const Rect& trim = texture.trim();
    // A disposed texture has no page, and a fully trimmed one has no pixels to draw.
    if (!texture.page() || trim.isEmpty()) return;
    // Only the trimmed part is stored, so the quad shrinks to it. A texture 100 wide with a trim
    // from 10, 80 wide, drawn over an area 200 wide is stretched by 2: its quad starts 20 into the
    // area and is 160 wide.
    const Point stretch{area.width / texture.width(), area.height / texture.height()};
    const Rect stored{area.x + trim.x * stretch.x, area.y + trim.y * stretch.y, trim.width * stretch.x,
                      trim.height * stretch.y};
    draw(texture.page(), texture.frame(), cornersOf(stored), tint, alpha, texture.opaque());
}

void RenderSupport::drawRect(const Rect& area, Color color, double alpha) {
    draw(nullptr, {}, cornersOf(area), color, alpha, true);
}

void RenderSupport::drawLine(Point from, Point to, double thickness, Color color, double alpha) {
    // Half the thickness, at right angles to the line. From (0, 0) to (10, 0) with thickness 2 it
    // is (0, 1), giving corners (0, -1), (10, -1), (0, 1), (10, 1). That is the usual corner
    // order, so culling keeps the line.
    const Point side = Point{from.y - to.y, to.x - from.x}.withLength(thickness / 2);
    draw(nullptr, {}, {from - side, to - side, from + side, to + side}, color, alpha, true);
}

void RenderSupport::beginFilter() {
    recordingComplete_ = false;
    if (!recording_) renderer_.beginLayer();
}

void RenderSupport::endFilter(const FragmentFilter& filter) {
    // Must find the same recording state as beginFilter did, or layers would be opened and closed
    // unevenly.
    if (!recording_) renderer_.endLayer(filter);
}

void RenderSupport::beginRecording(std::vector<RecordedQuad>& quads) {
    pushMatrix();
    // A fresh matrix makes the corners relative to the space in force here. AUTO marks quads that
    // set no mode of their own, so that they take the mode in force at playback.
    state_ = {.blendMode = BlendMode::AUTO};
    recording_ = &quads;
    recordingComplete_ = true;
}

bool RenderSupport::endRecording() {
    popMatrix();
    // Recordings do not nest: this ends recording altogether.
    recording_ = nullptr;
    return recordingComplete_;
}

void RenderSupport::drawRecorded(const std::vector<RecordedQuad>& quads, double alpha) {
    const BlendMode inherited = state_.blendMode;
    for (const RecordedQuad& quad : quads) {
        setBlendMode(quad.blendMode);
        draw(quad.page, quad.frame, quad.corners, quad.color, quad.alpha * alpha, quad.opaque);
        // A quad's own mode must not leak into the next one, which may be AUTO.
        state_.blendMode = inherited;
    }
}

/// The point on the stage in homogeneous form: its position is (x / z, y / z).
Point3D RenderSupport::project(Point local) const {
    const Point flat = state_.matrix.transform(local);
    if (state_.space < 0) return {flat.x, flat.y, 1};
    const Point3D point = spaces_[static_cast<std::size_t>(state_.space)].transformPoint({flat.x, flat.y, 0});
    // How many times farther from the camera the point lies than the plane z = 0. With the camera
    // at (100, 0, -400), the point (300, 0, 400) has distance 2 and x = 300 + 100 = 400, so it
    // shows at 200, halfway towards the camera's x.
    const double distance = 1 - point.z / camera_.z;
    return {point.x + camera_.x * (distance - 1), point.y + camera_.y * (distance - 1), distance};
}

void RenderSupport::draw(const std::shared_ptr<TexturePage>& page, const Rect& frame, const QuadCorners& corners,
                         Color color, double alpha, bool opaque) {
    // Written this way round so that a NaN is dropped too.
    if (!(alpha > 0)) return;
    if (recording_) {
        QuadCorners placed = corners;
        // Only the 2D matrix is applied here; projection waits until the quad is played back.
        for (Point& corner : placed) corner = state_.matrix.transform(corner);
        recording_->push_back({page, frame, placed, color, alpha, state_.blendMode, opaque});
        return;
    }
    const StageQuad quad{
        .page = page.get(),
        .frame = frame,
        .corners = {project(corners[0]), project(corners[1]), project(corners[2]), project(corners[3])},
        .color = color,
        .alpha = std::min(alpha, 1.0),
        .blendMode = state_.blendMode,
        .opaque = opaque};
    if (!state_.culling || facesViewer(quad.corners[0], quad.corners[1], quad.corners[2])) renderer_.submit(quad);
}

} // namespace platform
