/*
 * Checks that an Image made around a platform's own image shares its ownership and hands the
 * drawing over to it.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Simulada/Windows/RecordingGraphicsContext.h"

using namespace plataforma;

namespace {

// A platform's own image that notes where it is drawn.
class NotedImage final : public PlatformImage {
public:
    // Keeps a reference to the caller's vector, so the vector must outlive the image that writes
    // to it.
    explicit NotedImage(std::vector<Rect>& draws) : draws_(draws) {}
    bool drawInRect(GraphicsContext&, Rect into) const override {
        draws_.push_back(into);
        return true;
    }

private:
    std::vector<Rect>& draws_;
};

TEST(Image, aPlatformsOwnImageIsKeptByTheImageAndDrawsItself) {
    std::vector<Rect> draws;
    auto own = std::make_shared<NotedImage>(draws);
    std::weak_ptr<const PlatformImage> held = own;
    // The only strong reference is moved in, so from here `held` can be locked only while the
    // image keeps the object.
    auto image = Image::withPlatformImage({16, 16}, std::move(own));
    ASSERT_FALSE(held.expired()) << "the image keeps the platform's image alive";
    EXPECT_EQ(image->platformImage(), held.lock());

    simulada::RecordingGraphicsContext context;
    EXPECT_TRUE(image->drawInRect(context, Rect::make(0, 0, 32, 32)));
    EXPECT_EQ(draws, (std::vector<Rect>{Rect::make(0, 0, 32, 32)}));

    image.reset();
    EXPECT_TRUE(held.expired()) << "and lets it go with the last image";
}

}  // namespace
