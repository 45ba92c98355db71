/*
 * Checks which sounds the running game registers and in which groups, and that the package has an
 * atlas folder for the scales tried. Two further tests launch the game from a package that lacks
 * one entry, to tell a loss it can bear from one that ends it.
 */
#include "sport/assets/Assets.h"

#include "platform/audio/SoundManager.h"
#include "platform/runtime/Package.h"
#include "support/SportTest.h"

namespace sport {
namespace {

namespace fs = std::filesystem;

class Catalogue : public support::SportTest {
protected:
    /// Launches the game from a package that has everything of the real one but `missing`.
    void launchWithout(const std::string& missing) {
        // The real path must be read before setPackageFolder() redirects it. Links stand in for
        // the entries, so nothing large is copied.
        const fs::path real = platform::packagePath();
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != missing)
                fs::create_symlink(entry, package_.path() / entry.path().filename());
        launchGame();
        platform::setPackageFolder(package_.path());
        // The wait also ends when the game stops, so a failed start is seen at once and left for
        // the test to judge.
        ASSERT_TRUE(until([this] { return !running() || engine().startedUp(); }));
    }

private:
    platform::TemporaryFolder package_;
};

TEST_F(Catalogue, RegistersEverySoundInItsGroup) {
    platform::SoundManager& sounds = engine().sound();
    EXPECT_EQ(sounds.getGroup("SFX").numSounds(), 71);
    EXPECT_EQ(sounds.getGroup("UI").numSounds(), 1);
    EXPECT_EQ(sounds.getGroup("BGM").numSounds(), 1);
    EXPECT_TRUE(sounds.getGroup("SFX").getSound("High_Score"));
    EXPECT_TRUE(sounds.getGroup("UI").getSound("Button_Click"));
    EXPECT_FALSE(sounds.getSound("Button_RollOver"));
    ASSERT_TRUE(sounds.getGroup("BGM").getSound("Music"));
    EXPECT_TRUE(sounds.getSound("Music")->permanent());
    EXPECT_FALSE(sounds.getSound("Jump")->permanent());
}

TEST_F(Catalogue, FindsTheAtlasOfEveryScale) {
    EXPECT_TRUE(Assets::getAtlas("atlas"));
    for (const double scale : {0.44, 0.66, 1.0, 1.5})
        EXPECT_TRUE(fs::is_directory(platform::packagePath(Assets::atlasFolder(scale)))) << scale;
}

TEST_F(Catalogue, TheGameStartsWithoutItsSoundFiles) {
    launchWithout("sound");
    EXPECT_TRUE(running());
    // Without the folder the music is missing but Jump is still registered, so finding a sound
    // does not prove that its file exists.
    EXPECT_FALSE(engine().sound().getSound("Music"));
    EXPECT_TRUE(engine().sound().getSound("Jump"));
}

TEST_F(Catalogue, TheGameFailsWithoutItsPictures) {
    launchWithout("textureAtlas");
    EXPECT_FALSE(running());
    EXPECT_EQ(runtime().exitCode(), 1);
}

} // namespace
} // namespace sport
