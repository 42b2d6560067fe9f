#pragma once

// The one place where the seam's values and Apple's objects turn into each other. Included only by
// the Mac adapter's Objective-C++ files (ARC).

#import <AppKit/AppKit.h>
#import <CoreGraphics/CoreGraphics.h>
#import <Foundation/Foundation.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Plataforma/Image.h"
#include "Plataforma/Valores/Data.h"
#include "Plataforma/Valores/Date.h"
#include "Plataforma/Valores/Geometry.h"
#include "Plataforma/Valores/PropertyList.h"

namespace plataforma::mac {

// Texts: UTF-8 both ways. A byte sequence that is not UTF-8 becomes an empty string rather than nil.
NSString* toNSString(std::string_view text);
// nil reads as the empty text.
std::string toString(NSString* text);
// nil reads as absent.
std::optional<std::string> toOptionalString(NSString* text);
NSArray<NSString*>* toNSStringArray(const std::vector<std::string>& texts);
std::vector<std::string> toStrings(NSArray<NSString*>* texts);

// Bytes and moments.
NSData* toNSData(const Data& data);
Data toData(NSData* data);
NSDate* toNSDate(Date date);
Date toDate(NSDate* date);

// Paths and file URLs.
NSURL* toFileURL(const std::string& path);
// The path of a file URL; absent for nil or a URL that is no file URL.
std::optional<std::string> toPath(NSURL* url);

// Property lists. A CFBoolean stays a boolean, an integer NSNumber an integer and a floating one a
// real: the kind is read from the Core Foundation type, never from what the number prints as.
// Objects that are no property-list value (and dictionaries with keys that are no texts) answer
// absent; inside a container such an element is left out.
std::optional<PropertyList> toPropertyList(id object);
std::optional<PropertyList> toPropertyList(CFPropertyListRef object);
// A new Foundation object for the value; nil for the null value.
id toFoundation(const PropertyList& value);
NSDictionary<NSString*, id>* toNSDictionary(const PropertyList::Dictionary& dictionary);

// Geometry. The seam's and Core Graphics' rectangles hold the same numbers; only the origin they
// are measured from differs between AppKit (bottom left of the first screen, y up) and
// Accessibility, the window list and Quartz events (top left of the first screen, y down).
inline CGRect toCGRect(Rect r) { return CGRectMake(r.origin.x, r.origin.y, r.size.width, r.size.height); }
inline Rect toRect(CGRect r) { return Rect::make(r.origin.x, r.origin.y, r.size.width, r.size.height); }
inline CGPoint toCGPoint(Point p) { return CGPointMake(p.x, p.y); }
inline Point toPoint(CGPoint p) { return Point{p.x, p.y}; }
inline CGSize toCGSize(Size s) { return CGSizeMake(s.width, s.height); }
inline Size toSize(CGSize s) { return Size{s.width, s.height}; }

// The height of the first screen (the display with the menu bar, at the origin of both spaces):
// what the flip between the two origins turns on.
CGFloat firstScreenHeight();
// The flip itself, written once: a rectangle or point measured from one origin, measured from the
// other. It is its own inverse.
inline Rect flipped(Rect r, CGFloat firstScreenHeight) {
    return Rect::make(r.origin.x, firstScreenHeight - r.origin.y - r.size.height, r.size.width,
                      r.size.height);
}
inline Point flipped(Point p, CGFloat firstScreenHeight) { return Point{p.x, firstScreenHeight - p.y}; }
// With the first screen as it is now.
inline Rect topLeftFromBottomLeft(Rect r) { return flipped(r, firstScreenHeight()); }
inline Rect bottomLeftFromTopLeft(Rect r) { return flipped(r, firstScreenHeight()); }
inline Point topLeftFromBottomLeft(Point p) { return flipped(p, firstScreenHeight()); }
inline Point bottomLeftFromTopLeft(Point p) { return flipped(p, firstScreenHeight()); }

// A colour in sRGB, new each time (the caller releases it, or hands it to CFBridgingRelease).
CGColorRef createCGColor(Color color);
NSColor* toNSColor(Color color);

// An NSImage carried through the seam as the platform's own image. Drawing it into a context the
// Mac adapter lent draws the NSImage; into any other it cannot.
class MacImage final : public PlatformImage {
public:
    explicit MacImage(NSImage* image) : image_(image) {}
    NSImage* image() const { return image_; }
    bool drawInRect(GraphicsContext& context, Rect into) const override;

private:
    NSImage* image_;
};

// A Core Graphics bitmap (a screenshot) carried through the seam; it holds its own reference.
class MacCGImage final : public CGImage {
public:
    // Takes a reference of its own; the caller keeps (and releases) its reference.
    explicit MacCGImage(CGImageRef image);
    ~MacCGImage() override;
    MacCGImage(const MacCGImage&) = delete;
    MacCGImage& operator=(const MacCGImage&) = delete;

    CGImageRef image() const { return image_; }
    long width() const override;
    long height() const override;
    bool drawInRect(GraphicsContext& context, Rect into) const override;

private:
    CGImageRef image_;
};

// An NSImage for a seam image: the NSImage it carries, the bitmap it carries at its size, or one
// drawn on demand by its handler (imageWithSize:flipped:drawingHandler:, the handler lent a
// context on the current Core Graphics context at every draw). It keeps the seam image alive as
// long as it lives, and carries its template flag and accessibility description. nil for null.
NSImage* toNSImage(const std::shared_ptr<Image>& image);
// A seam image carrying the NSImage, at its size; null for nil.
std::shared_ptr<Image> toImage(NSImage* image);

}  // namespace plataforma::mac

// A target for a control's action, or an object a block-based API needs, that calls a C++
// callable. Controls hold their targets weakly, so whoever installs one keeps it alive for as long
// as the control lives (plataforma::mac::keepAlive).
@interface QuandriActionTrampoline : NSObject
- (instancetype)initWithAction:(std::function<void(id sender)>)action NS_DESIGNATED_INITIALIZER;
- (instancetype)init NS_UNAVAILABLE;
// The action method: calls the callable with the sender.
- (void)perform:(id)sender;
@end

namespace plataforma::mac {

// Keeps `object` alive as long as `owner` lives, under `key` (an associated object; a new object
// under the same key replaces the old one, nil removes it).
void keepAlive(id owner, const void* key, id object);

// Makes the control call `action` when it sends its action: a trampoline becomes its target, kept
// alive by the control. A null action clears the target.
void setAction(NSControl* control, std::function<void()> action);
void setAction(NSMenuItem* item, std::function<void(NSMenuItem*)> action);

}  // namespace plataforma::mac
