#include "Plataforma/Mac/Conversions.h"

#import <objc/runtime.h>

#include "Plataforma/Mac/MacDrawing.h"

namespace plataforma::mac {

NSString* toNSString(std::string_view text) {
    NSString* s = [[NSString alloc] initWithBytes:text.data()
                                           length:text.size()
                                         encoding:NSUTF8StringEncoding];
    return s ? s : @"";
}

std::string toString(NSString* text) {
    if (!text) return {};
    const char* utf8 = text.UTF8String;
    return utf8 ? std::string(utf8) : std::string();
}

std::optional<std::string> toOptionalString(NSString* text) {
    if (!text) return std::nullopt;
    return toString(text);
}

NSArray<NSString*>* toNSStringArray(const std::vector<std::string>& texts) {
    NSMutableArray<NSString*>* array = [NSMutableArray arrayWithCapacity:texts.size()];
    for (const auto& t : texts) [array addObject:toNSString(t)];
    return array;
}

std::vector<std::string> toStrings(NSArray<NSString*>* texts) {
    std::vector<std::string> out;
    for (NSString* t in texts) out.push_back(toString(t));
    return out;
}

NSData* toNSData(const Data& data) { return [NSData dataWithBytes:data.data() length:data.size()]; }

Data toData(NSData* data) {
    if (!data || data.length == 0) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(data.bytes);
    return Data(bytes, bytes + data.length);
}

NSDate* toNSDate(Date date) { return [NSDate dateWithTimeIntervalSince1970:date.secondsSince1970]; }

Date toDate(NSDate* date) { return Date{date ? date.timeIntervalSince1970 : 0}; }

NSURL* toFileURL(const std::string& path) { return [NSURL fileURLWithPath:toNSString(path)]; }

std::optional<std::string> toPath(NSURL* url) {
    if (!url || !url.isFileURL) return std::nullopt;
    return toString(url.path);
}

std::optional<PropertyList> toPropertyList(CFPropertyListRef object) {
    if (!object) return std::nullopt;
    const CFTypeID type = CFGetTypeID(object);
    if (type == CFBooleanGetTypeID()) {
        return PropertyList(static_cast<bool>(CFBooleanGetValue(static_cast<CFBooleanRef>(object))));
    }
    if (type == CFNumberGetTypeID()) {
        auto number = static_cast<CFNumberRef>(object);
        if (CFNumberIsFloatType(number)) {
            double value = 0;
            CFNumberGetValue(number, kCFNumberDoubleType, &value);
            return PropertyList(value);
        }
        long long value = 0;
        CFNumberGetValue(number, kCFNumberLongLongType, &value);
        return PropertyList(value);
    }
    if (type == CFStringGetTypeID()) return PropertyList(toString((__bridge NSString*)object));
    if (type == CFDataGetTypeID()) return PropertyList(toData((__bridge NSData*)object));
    if (type == CFDateGetTypeID()) return PropertyList(toDate((__bridge NSDate*)object));
    if (type == CFArrayGetTypeID()) {
        PropertyList::Array array;
        for (id element in (__bridge NSArray*)object) {
            if (auto value = toPropertyList(element)) array.push_back(std::move(*value));
        }
        return PropertyList(std::move(array));
    }
    if (type == CFDictionaryGetTypeID()) {
        PropertyList::Dictionary dictionary;
        NSDictionary* d = (__bridge NSDictionary*)object;
        for (id key in d) {
            if (CFGetTypeID((__bridge CFTypeRef)key) != CFStringGetTypeID()) continue;
            if (auto value = toPropertyList(d[key])) dictionary.emplace(toString(key), std::move(*value));
        }
        return PropertyList(std::move(dictionary));
    }
    return std::nullopt;
}

std::optional<PropertyList> toPropertyList(id object) {
    return toPropertyList((__bridge CFPropertyListRef)object);
}

id toFoundation(const PropertyList& value) {
    switch (value.kind()) {
        case PropertyList::Kind::null:
            return nil;
        case PropertyList::Kind::boolean:
            return (__bridge id)(*value.boolean() ? kCFBooleanTrue : kCFBooleanFalse);
        case PropertyList::Kind::integer:
            return [NSNumber numberWithLongLong:*value.integer()];
        case PropertyList::Kind::real:
            return [NSNumber numberWithDouble:*value.real()];
        case PropertyList::Kind::text:
            return toNSString(*value.text());
        case PropertyList::Kind::data:
            return toNSData(*value.data());
        case PropertyList::Kind::date:
            return toNSDate(*value.date());
        case PropertyList::Kind::array: {
            NSMutableArray* array = [NSMutableArray arrayWithCapacity:value.array()->size()];
            for (const auto& element : *value.array()) {
                if (id object = toFoundation(element)) [array addObject:object];
            }
            return array;
        }
        case PropertyList::Kind::dictionary:
            return toNSDictionary(*value.dictionary());
    }
    return nil;
}

NSDictionary<NSString*, id>* toNSDictionary(const PropertyList::Dictionary& dictionary) {
    NSMutableDictionary<NSString*, id>* d = [NSMutableDictionary dictionaryWithCapacity:dictionary.size()];
    for (const auto& [key, element] : dictionary) {
        if (id object = toFoundation(element)) d[toNSString(key)] = object;
    }
    return d;
}

CGFloat firstScreenHeight() { return CGDisplayBounds(CGMainDisplayID()).size.height; }

CGColorRef createCGColor(Color color) {
    return CGColorCreateSRGB(color.red, color.green, color.blue, color.alpha);
}

NSColor* toNSColor(Color color) {
    return [NSColor colorWithSRGBRed:color.red green:color.green blue:color.blue alpha:color.alpha];
}

namespace {

// Runs `draw` with `context` as AppKit's current graphics context, unless it already is.
bool withCurrentContext(const MacGraphicsContext& context, const std::function<void()>& draw) {
    NSGraphicsContext* current = NSGraphicsContext.currentContext;
    if (current && current.CGContext == context.cgContext()) {
        draw();
        return true;
    }
    NSGraphicsContext* lent = [NSGraphicsContext graphicsContextWithCGContext:context.cgContext()
                                                                      flipped:context.isFlipped()];
    [NSGraphicsContext saveGraphicsState];
    NSGraphicsContext.currentContext = lent;
    draw();
    [NSGraphicsContext restoreGraphicsState];
    return true;
}

}  // namespace

bool MacImage::drawInRect(GraphicsContext& context, Rect into) const {
    auto* mac = dynamic_cast<MacGraphicsContext*>(&context);
    if (!mac || !image_) return false;
    NSImage* image = image_;
    return withCurrentContext(*mac, [&] {
        [image drawInRect:toCGRect(into)
                  fromRect:NSZeroRect
                 operation:NSCompositingOperationSourceOver
                  fraction:1
            respectFlipped:YES
                     hints:nil];
    });
}

MacCGImage::MacCGImage(CGImageRef image) : image_(CGImageRetain(image)) {}

MacCGImage::~MacCGImage() { CGImageRelease(image_); }

long MacCGImage::width() const { return image_ ? static_cast<long>(CGImageGetWidth(image_)) : 0; }

long MacCGImage::height() const { return image_ ? static_cast<long>(CGImageGetHeight(image_)) : 0; }

bool MacCGImage::drawInRect(GraphicsContext& context, Rect into) const {
    auto* mac = dynamic_cast<MacGraphicsContext*>(&context);
    if (!mac || !image_) return false;
    CGContextRef cg = mac->cgContext();
    CGContextSaveGState(cg);
    // A bitmap's rows are drawn upright: in a flipped context the rectangle is turned first.
    if (mac->isFlipped()) {
        CGContextTranslateCTM(cg, 0, into.minY() + into.maxY());
        CGContextScaleCTM(cg, 1, -1);
    }
    CGContextDrawImage(cg, toCGRect(into), image_);
    CGContextRestoreGState(cg);
    return true;
}

NSImage* toNSImage(const std::shared_ptr<Image>& image) {
    if (!image) return nil;
    NSImage* ns = nil;
    const auto& own = image->platformImage();
    if (auto* mac = dynamic_cast<const MacImage*>(own.get()); mac && mac->image()) {
        // A copy, so that this image's size and template flag do not change the one it carries.
        ns = [mac->image() copy];
        ns.size = toCGSize(image->size());
    } else if (auto* bitmap = dynamic_cast<const MacCGImage*>(own.get()); bitmap && bitmap->image()) {
        ns = [[NSImage alloc] initWithCGImage:bitmap->image() size:toCGSize(image->size())];
    } else {
        std::shared_ptr<Image> held = image;
        const bool flippedImage = image->isFlipped();
        ns = [NSImage imageWithSize:toCGSize(image->size())
                            flipped:flippedImage
                     drawingHandler:^BOOL(NSRect destination) {
                       NSGraphicsContext* current = NSGraphicsContext.currentContext;
                       if (!current) return NO;
                       MacGraphicsContext context(current.CGContext, flippedImage);
                       return held->drawInRect(context, toRect(destination)) ? YES : NO;
                     }];
    }
    [ns setTemplate:image->isTemplate()];
    if (const auto& description = image->accessibilityDescription()) {
        ns.accessibilityDescription = toNSString(*description);
    }
    return ns;
}

std::shared_ptr<Image> toImage(NSImage* image) {
    if (!image) return nullptr;
    auto seam = Image::withPlatformImage(toSize(image.size), std::make_shared<MacImage>(image));
    seam->setTemplate([image isTemplate]);
    if (NSString* description = image.accessibilityDescription) {
        seam->setAccessibilityDescription(toString(description));
    }
    return seam;
}

void keepAlive(id owner, const void* key, id object) {
    objc_setAssociatedObject(owner, key, object, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

namespace {
char actionKey;
}  // namespace

void setAction(NSControl* control, std::function<void()> action) {
    if (!action) {
        control.target = nil;
        control.action = nullptr;
        keepAlive(control, &actionKey, nil);
        return;
    }
    auto* trampoline =
        [[QuandriActionTrampoline alloc] initWithAction:[action = std::move(action)](id) { action(); }];
    control.target = trampoline;
    control.action = @selector(perform:);
    keepAlive(control, &actionKey, trampoline);
}

void setAction(NSMenuItem* item, std::function<void(NSMenuItem*)> action) {
    if (!action) {
        item.target = nil;
        item.action = nullptr;
        keepAlive(item, &actionKey, nil);
        return;
    }
    auto* trampoline = [[QuandriActionTrampoline alloc]
        initWithAction:[action = std::move(action)](id sender) { action((NSMenuItem*)sender); }];
    item.target = trampoline;
    item.action = @selector(perform:);
    keepAlive(item, &actionKey, trampoline);
}

}  // namespace plataforma::mac

@implementation QuandriActionTrampoline {
    std::function<void(id)> _action;
}

- (instancetype)initWithAction:(std::function<void(id sender)>)action {
    if ((self = [super init])) _action = std::move(action);
    return self;
}

- (void)perform:(id)sender {
    // A copy: the action may release the control, and with it this trampoline.
    auto action = _action;
    if (action) action(sender);
}

@end
