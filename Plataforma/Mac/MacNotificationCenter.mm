#include "Plataforma/Mac/MacNotificationCenter.h"

#import <Foundation/Foundation.h>
#include <memory>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

NSString* objectKeyString() { return @(MacNotificationCenter::objectKey); }

}  // namespace

void MacNotificationCenter::post(std::string_view name, const void* object) {
    NSDictionary* userInfo = object ? @{objectKeyString() : [NSValue valueWithPointer:object]} : nil;
    [[NSNotificationCenter defaultCenter] postNotificationName:toNSString(name) object:nil userInfo:userInfo];
}

ObserverToken MacNotificationCenter::addObserver(std::string name, const void* object,
                                                 std::function<void()> block) {
    auto shared = std::make_shared<std::function<void()>>(std::move(block));
    // Cleared on the main thread when the token goes, so a block handed to the main queue before
    // that does not run after it.
    auto alive = std::make_shared<bool>(true);
    id observer = [[NSNotificationCenter defaultCenter]
        addObserverForName:toNSString(name)
                    object:nil
                     queue:nil
                usingBlock:^(NSNotification* notification) {
                  if (object) {
                      id carried = notification.userInfo[objectKeyString()];
                      if (![carried isKindOfClass:[NSValue class]]) return;
                      if (static_cast<NSValue*>(carried).pointerValue != object) return;
                  }
                  if ([NSThread isMainThread]) {
                      (*shared)();
                      return;
                  }
                  dispatch_async(dispatch_get_main_queue(), ^{
                    if (*alive) (*shared)();
                  });
                }];
    return ObserverToken([observer, alive] {
        *alive = false;
        [[NSNotificationCenter defaultCenter] removeObserver:observer];
    });
}

}  // namespace plataforma::mac
