#include "Plataforma/Mac/MacPreferences.h"

#import <CoreFoundation/CoreFoundation.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

CFStringRef userName(PreferencesUser) { return kCFPreferencesCurrentUser; }

CFStringRef hostName(PreferencesHost host) {
    return host == PreferencesHost::currentHost ? kCFPreferencesCurrentHost : kCFPreferencesAnyHost;
}

}  // namespace

std::optional<PropertyList> MacPreferences::copyValue(const std::string& key, const std::string& domain,
                                                      PreferencesUser user, PreferencesHost host) {
    CFPropertyListRef value =
        CFPreferencesCopyValue((__bridge CFStringRef)toNSString(key),
                               (__bridge CFStringRef)toNSString(domain), userName(user), hostName(host));
    if (!value) return std::nullopt;
    auto result = toPropertyList(value);
    CFRelease(value);
    return result;
}

void MacPreferences::setValue(const std::string& key, const std::optional<PropertyList>& value,
                              const std::string& domain, PreferencesUser user, PreferencesHost host) {
    // A null value has no form in a preferences file: it removes the key, as no value does.
    id object = value ? toFoundation(*value) : nil;
    CFPreferencesSetValue((__bridge CFStringRef)toNSString(key), (__bridge CFPropertyListRef)object,
                          (__bridge CFStringRef)toNSString(domain), userName(user), hostName(host));
}

bool MacPreferences::synchronize(const std::string& domain, PreferencesUser user, PreferencesHost host) {
    return CFPreferencesSynchronize((__bridge CFStringRef)toNSString(domain), userName(user), hostName(host));
}

}  // namespace plataforma::mac
