#include "Plataforma/Mac/MacProcessInfo.h"

#import <Foundation/Foundation.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

NSProcessInfo* info() { return [NSProcessInfo processInfo]; }

}  // namespace

int MacProcessInfo::processIdentifier() const { return info().processIdentifier; }

std::string MacProcessInfo::processName() const { return toString(info().processName); }

OperatingSystemVersion MacProcessInfo::operatingSystemVersion() const {
    const NSOperatingSystemVersion version = info().operatingSystemVersion;
    return {static_cast<long>(version.majorVersion), static_cast<long>(version.minorVersion),
            static_cast<long>(version.patchVersion)};
}

std::map<std::string, std::string> MacProcessInfo::environment() const {
    std::map<std::string, std::string> variables;
    NSDictionary<NSString*, NSString*>* environment = info().environment;
    for (NSString* name in environment) variables[toString(name)] = toString(environment[name]);
    return variables;
}

double MacProcessInfo::systemUptime() const { return info().systemUptime; }

}  // namespace plataforma::mac
