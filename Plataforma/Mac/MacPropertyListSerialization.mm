#include "Plataforma/Mac/MacPropertyListSerialization.h"

#import <Foundation/Foundation.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

std::optional<PropertyList> MacPropertyListSerialization::propertyList(const Data& data,
                                                                       PropertyListFormat& format) {
    NSPropertyListFormat read = static_cast<NSPropertyListFormat>(format);
    NSError* error = nil;
    id value = [NSPropertyListSerialization propertyListWithData:toNSData(data)
                                                         options:NSPropertyListImmutable
                                                          format:&read
                                                           error:&error];
    if (!value) return std::nullopt;
    auto result = toPropertyList(value);
    // A value read but not the seam's (which Foundation's reader never gives) is no whole list.
    if (!result) return std::nullopt;
    switch (read) {
        case NSPropertyListOpenStepFormat:
            format = PropertyListFormat::openStep;
            break;
        case NSPropertyListXMLFormat_v1_0:
            format = PropertyListFormat::xml;
            break;
        case NSPropertyListBinaryFormat_v1_0:
            format = PropertyListFormat::binary;
            break;
    }
    return result;
}

std::optional<Data> MacPropertyListSerialization::data(const PropertyList& value, PropertyListFormat format) {
    id object = toFoundation(value);
    if (!object) return std::nullopt;
    NSError* error = nil;
    NSData* bytes =
        [NSPropertyListSerialization dataWithPropertyList:object
                                                   format:static_cast<NSPropertyListFormat>(format)
                                                  options:0
                                                    error:&error];
    if (!bytes) return std::nullopt;
    return toData(bytes);
}

}  // namespace plataforma::mac
