/*
 * Replaces a social network with files, the clipboard and prompts. Logging in asks for consent and
 * saves the permission under its name, and the login state is read back from those saved
 * permissions. Posting a photo writes it to disk and shows a notice with a thumbnail and the path;
 * an invitation is shown as text to copy. Both give their outcome through the caller's callback,
 * the photo's by way of Turn and the invitation's when a button is chosen.
 */
#include "platform/services/local/LocalSocialNetwork.h"

#include "platform/core/Error.h"
#include "platform/core/Turn.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/local/PromptView.h"
#include "platform/storage/LocalStore.h"

#include <fmt/format.h>

namespace platform {
namespace {

using Role = ServiceView::Role;

/// Answers where the picture went; a message lies beside it. Throws `Error` when either cannot be written.
std::filesystem::path savePost(const std::string& message, const Bitmap& photo) {
    const auto path = unusedPath(Runtime::current().dataFolder() / "shared" / "picture.png");
    const std::vector<std::uint8_t> png = encodePng(photo);
    writeFile(path, {reinterpret_cast<const char*>(png.data()), png.size()});
    // The text takes its name from the picture's final path, so the pair stays matched:
    // picture.png goes with picture.txt. An empty message leaves no text file.
    if (!message.empty()) writeFile(std::filesystem::path(path).replace_extension(".txt"), message);
    return path;
}

/// Averages squares of pixels: a picture that is merely drawn small turns grainy.
Bitmap thumbnailOf(const Bitmap& photo) {
    constexpr int FACTOR = 3;
    // Division drops the remainder: a width of 640 gives 213, and the last column of pixels is
    // left out.
    Bitmap thumbnail(std::max(1, photo.width() / FACTOR), std::max(1, photo.height() / FACTOR));
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x) {
            std::uint32_t average = 0;
            // The four bytes of a pixel are averaged one at a time, because a sum of nine can
            // reach 2295 and would spill into the neighbouring byte.
            for (const int shift : {0, 8, 16, 24}) {
                std::uint32_t sum = 0;
                // The index walks a 3 by 3 square row by row: 5 is the pixel 2 across and 1 down.
                for (int index = 0; index < FACTOR * FACTOR; ++index)
                    sum += photo.pixel(x * FACTOR + index % FACTOR, y * FACTOR + index / FACTOR) >> shift & 0xFF;
                average |= sum / (FACTOR * FACTOR) << shift;
            }
            thumbnail.setPixel(x, y, average);
        }
    }
    return thumbnail;
}

} // namespace

LocalSocialNetwork::LocalSocialNetwork() : permissions_(LocalStore::open("__local_social")) {}

// One saved permission of whatever name counts as a login.
bool LocalSocialNetwork::isLoggedIn() const { return permissions_->data().size() > 0; }

bool LocalSocialNetwork::isPermissionGranted(const std::string& permission) const {
    return permissions_->data()[permission].boolOr(false);
}

// The prompt appears even if the permission was granted before, and cancelling leaves the store as
// it was.
void LocalSocialNetwork::logIn(const std::string& permission) {
    make<PromptView>(PromptView::Params{
        .title = "Local sharing",
        .message = "Pictures are saved as files and invitations are copied to the clipboard, for you to pass on.",
        .choices = {{Role::CONFIRM, "Continue", {this, [this, permission] { grant(permission); }}},
                    {Role::CANCEL, "Cancel", {this, [this] { onLoginCancelled_Sig.dispatch(); }}}}});
}

void LocalSocialNetwork::grant(const std::string& permission) {
    // Saved before the signal, so a listener that asks isPermissionGranted at once already gets
    // true.
    permissions_->data().set(permission, true);
    permissions_->flush();
    onLoggedIn_Sig.dispatch();
}

void LocalSocialNetwork::postPhoto(const std::string& message, const Bitmap& photo, Callback<Outcome> answer) {
    PromptView::Params notice{.choices = {{Role::CONFIRM, "OK"}}};
    Outcome outcome = Outcome::FINISHED;
    try {
        // Saving comes first, since it is the step that throws when a file cannot be written. The
        // notice then has no picture yet, and the handler fills in the failure's words instead.
        notice.quotation = savePost(message, photo).string();
        notice.title = "Picture saved";
        notice.message = "Show it to your friends! You will find it here:";
        notice.picture = Texture::fromBitmap(thumbnailOf(photo));
    } catch (const Error& error) {
        reportProblem(error.what());
        outcome = Outcome::FAILED;
        notice.title = "Picture not saved";
        notice.message = "The file could not be written.";
        notice.quotation = error.what();
    }
    make<PromptView>(std::move(notice));
    // The answer does not wait for the player to dismiss the notice.
    Turn::post([answer, outcome] { answer(outcome); });
}

void LocalSocialNetwork::showRequestDialog(const Invitation& invitation, Callback<Outcome> answer) {
    std::string text = fmt::format("{}: {}", invitation.title, invitation.message);
    if (!invitation.link.empty()) text += '\n' + invitation.link;
    // Text and callback are captured by value, because the button is pressed after this function
    // has returned.
    const auto copy = [text, answer] {
        Runtime::current().setClipboardText(text);
        answer(Outcome::FINISHED);
    };
    make<PromptView>(PromptView::Params{
        .title = "Invite friends",
        .message = "Copy this invitation, then paste it into a message.",
        .choices = {{Role::CONFIRM, "Copy", copy}, {Role::CANCEL, "Cancel", [answer] { answer(Outcome::CANCELLED); }}},
        .quotation = text});
}

} // namespace platform
