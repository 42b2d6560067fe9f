#include "Plataforma/Mac/MacRunLoop.h"

#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>
#include <algorithm>
#include <dispatch/dispatch.h>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

// A scheduled NSTimer as the seam's timer. The run loop retains the NSTimer until it is
// invalidated (a one-shot one after it fires), and the NSTimer's block retains this object, so the
// timer lives as the seam says whether or not the product keeps its reference; this object only
// watches the NSTimer weakly.
class MacTimer final : public Timer {
public:
    explicit MacTimer(std::function<void(Timer&)> block) : block_(std::move(block)) {}

    void invalidate() override { [timer_ invalidate]; }
    bool isValid() const override { return timer_ && timer_.isValid; }

    void fire() {
        auto block = block_;
        if (block) block(*this);
    }

    __weak NSTimer* timer_ = nil;

private:
    std::function<void(Timer&)> block_;
};

std::shared_ptr<Timer> makeTimer(double interval, bool repeats, std::function<void(Timer&)> block,
                                 NSRunLoopMode mode) {
    auto timer = std::make_shared<MacTimer>(std::move(block));
    std::shared_ptr<MacTimer> held = timer;
    NSTimer* ns = [NSTimer timerWithTimeInterval:interval
                                         repeats:repeats
                                           block:^(NSTimer*) {
                                             held->fire();
                                           }];
    timer->timer_ = ns;
    [NSRunLoop.mainRunLoop addTimer:ns forMode:mode];
    return timer;
}

// Blocks hold their C++ callables on the heap so that what they capture is destroyed on the main
// thread, where it was made, once they have run.
struct Job {
    Task work;
    Task completion;
};

}  // namespace

Date MacRunLoop::now() const { return toDate([NSDate date]); }

void MacRunLoop::async(Task block) {
    auto* job = new Job{std::move(block), {}};
    dispatch_async(dispatch_get_main_queue(), ^{
      std::unique_ptr<Job> owned(job);
      if (owned->work) owned->work();
    });
}

void MacRunLoop::after(double seconds, Task block) {
    auto* job = new Job{std::move(block), {}};
    const auto delay = static_cast<int64_t>(std::max(seconds, 0.0) * static_cast<double>(NSEC_PER_SEC));
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, delay), dispatch_get_main_queue(), ^{
      std::unique_ptr<Job> owned(job);
      if (owned->work) owned->work();
    });
}

std::shared_ptr<Timer> MacRunLoop::scheduledTimer(double interval, bool repeats,
                                                  std::function<void(Timer&)> block) {
    return makeTimer(interval, repeats, std::move(block), NSDefaultRunLoopMode);
}

std::shared_ptr<Timer> MacRunLoop::scheduledTimerInCommonModes(double interval, bool repeats,
                                                               std::function<void(Timer&)> block) {
    return makeTimer(interval, repeats, std::move(block), NSRunLoopCommonModes);
}

RunLoopMode MacRunLoop::currentMode() const {
    NSRunLoopMode mode = NSRunLoop.mainRunLoop.currentMode;
    if ([mode isEqualToString:NSEventTrackingRunLoopMode]) return RunLoopMode::eventTracking;
    if ([mode isEqualToString:NSModalPanelRunLoopMode]) return RunLoopMode::modalPanel;
    return RunLoopMode::defaultMode;
}

void MacRunLoop::runFor(double seconds) {
    NSDate* deadline = [NSDate dateWithTimeIntervalSinceNow:seconds];
    // runMode:beforeDate: returns after each source it handles, and at once when the loop has no
    // source at all: the time still passes, as the seam says.
    while (deadline.timeIntervalSinceNow > 0) {
        if (![NSRunLoop.mainRunLoop runMode:NSDefaultRunLoopMode beforeDate:deadline]) {
            [NSThread sleepUntilDate:deadline];
        }
    }
}

void MacBackgroundQueue::async(Task work, Task completionOnMain) {
    auto* job = new Job{std::move(work), std::move(completionOnMain)};
    dispatch_async(dispatch_get_global_queue(QOS_CLASS_USER_INITIATED, 0), ^{
      if (job->work) job->work();
      dispatch_async(dispatch_get_main_queue(), ^{
        std::unique_ptr<Job> owned(job);
        if (owned->completion) owned->completion();
      });
    });
}

}  // namespace plataforma::mac
