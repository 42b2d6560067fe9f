#include "Plataforma/Mac/MacScreenCapture.h"

#include <memory>
#include <utility>

#include "Plataforma/Mac/Conversions.h"
#include "Plataforma/Mac/FrameworkDeclarations.h"

// The framework's classes under names of their own: the seam's values have the same names.
typedef SCWindow SCKWindow;
typedef SCShareableContent SCKShareableContent;
typedef SCContentFilter SCKContentFilter;
typedef SCStreamConfiguration SCKStreamConfiguration;

namespace plataforma::mac {

namespace {

// The framework's window, kept alive by the seam's value for as long as the product holds it.
class ListedWindow final : public SCWindowObject {
public:
    explicit ListedWindow(SCKWindow* window) : window_(window) {}
    SCKWindow* window() const { return window_; }

private:
    SCKWindow* window_;
};

// The capture source the framework reports for a window it cannot find (SCStreamErrorNoCaptureSource).
constexpr long noCaptureSource = -3815;

SCError toSCError(NSError* error) {
    if (!error) return {0, ""};
    return {static_cast<long>(error.code), toString(error.localizedDescription)};
}

plataforma::SCWindow toSeam(SCKWindow* window) {
    return {window.windowID,
            static_cast<long>(window.windowLayer),
            toRect(window.frame),
            window.owningApplication ? static_cast<int>(window.owningApplication.processID) : 0,
            static_cast<bool>(window.onScreen),
            std::make_shared<ListedWindow>(window)};
}

}  // namespace

void MacScreenCapture::getShareableContent(bool excludingDesktopWindows, bool onScreenWindowsOnly,
                                           ContentHandler completion) {
    // Shared: the framework's block is copied to its queue, then to the main queue.
    auto handler = std::make_shared<ContentHandler>(std::move(completion));
    [SCKShareableContent
        getShareableContentExcludingDesktopWindows:excludingDesktopWindows
                               onScreenWindowsOnly:onScreenWindowsOnly
                                 completionHandler:^(SCKShareableContent* content, NSError* error) {
                                   std::optional<SCShareableContent> lido;
                                   std::optional<SCError> falha;
                                   if (content) {
                                       SCShareableContent valor;
                                       for (SCKWindow* window in content.windows)
                                           valor.windows.push_back(toSeam(window));
                                       lido = std::move(valor);
                                   } else {
                                       falha = toSCError(error);
                                   }
                                   __block auto resultado = std::make_pair(std::move(lido), std::move(falha));
                                   dispatch_async(dispatch_get_main_queue(), ^{
                                     (*handler)(std::move(resultado.first), std::move(resultado.second));
                                   });
                                 }];
}

void MacScreenCapture::captureImage(const SCContentFilter& filter, const SCStreamConfiguration& configuration,
                                    ImageHandler completion) {
    auto handler = std::make_shared<ImageHandler>(std::move(completion));
    auto listed = std::dynamic_pointer_cast<const ListedWindow>(filter.window.object);
    if (!listed || configuration.width <= 0 || configuration.height <= 0) {
        // What the framework would answer, later and on the main queue as every answer comes.
        const SCError erro =
            !listed ? SCError{noCaptureSource, "The window was not listed by the capture service"}
                    : SCError{-3812, "The parameter is not valid"};
        __block auto guardado = erro;
        dispatch_async(dispatch_get_main_queue(), ^{
          (*handler)(nullptr, std::move(guardado));
        });
        return;
    }
    SCKContentFilter* contentFilter =
        [[SCKContentFilter alloc] initWithDesktopIndependentWindow:listed->window()];
    SCKStreamConfiguration* config = [[SCKStreamConfiguration alloc] init];
    config.width = static_cast<size_t>(configuration.width);
    config.height = static_cast<size_t>(configuration.height);
    config.showsCursor = configuration.showsCursor;
    [SCScreenshotManager captureImageWithFilter:contentFilter
                                  configuration:config
                              completionHandler:^(CGImageRef image, NSError* error) {
                                // The bitmap takes its own reference here, before the framework
                                // lets go of the image.
                                std::shared_ptr<const CGImage> foto;
                                std::optional<SCError> falha;
                                if (image)
                                    foto = std::make_shared<MacCGImage>(image);
                                else
                                    falha = toSCError(error);
                                __block auto resultado = std::make_pair(std::move(foto), std::move(falha));
                                dispatch_async(dispatch_get_main_queue(), ^{
                                  (*handler)(std::move(resultado.first), std::move(resultado.second));
                                });
                              }];
}

}  // namespace plataforma::mac
