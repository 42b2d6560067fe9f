#include "Plataforma/Mac/MacBundle.h"

#import <Foundation/Foundation.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

NSBundle* bundle() { return [NSBundle mainBundle]; }

// An empty text is no name: the bundle's own calls take nil for none.
NSString* orNil(std::string_view text) { return text.empty() ? nil : toNSString(text); }

}  // namespace

std::string MacBundle::bundleIdentifier() const { return toString(bundle().bundleIdentifier); }

std::string MacBundle::bundlePath() const { return toString(bundle().bundlePath); }

std::optional<PropertyList> MacBundle::objectForInfoDictionaryKey(std::string_view key) const {
    return toPropertyList([bundle() objectForInfoDictionaryKey:toNSString(key)]);
}

std::vector<std::string> MacBundle::preferredLocalizations() const {
    return toStrings(bundle().preferredLocalizations);
}

std::optional<std::string> MacBundle::pathForResource(std::string_view name, std::string_view type,
                                                      std::string_view directory) const {
    return toOptionalString([bundle() pathForResource:orNil(name)
                                               ofType:orNil(type)
                                          inDirectory:orNil(directory)]);
}

std::string MacBundle::localizedString(std::string_view key) const {
    // The key is the Portuguese text: it is also what a table without the key answers.
    NSString* text = toNSString(key);
    return toString([bundle() localizedStringForKey:text value:text table:nil]);
}

}  // namespace plataforma::mac
