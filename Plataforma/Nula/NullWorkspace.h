/*
 * Answers questions about apps, files, the pasteboard and sharing as a system that has none of
 * them. Lookups return nullopt, null or an empty list, and requests that report success return
 * false. No class here has a field, so no call changes what a later one returns.
 */
#pragma once

#include "Plataforma/Workspace.h"

namespace plataforma::nula {

// No apps, no handlers for any URL, no Finder.
class NullWorkspace final : public Workspace {
public:
    bool openURL(const std::string&) override { return false; }
    std::optional<std::string> urlForApplicationToOpenURL(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<std::string> bundleIdentifierOfBundleAtPath(const std::string&) const override {
        return std::nullopt;
    }
    std::optional<std::string> urlForApplicationWithBundleIdentifier(const std::string&) const override {
        return std::nullopt;
    }
    // A path that exists on the real disk gets the same answer, since the argument is never looked
    // at.
    std::optional<std::string> executableOfBundleAtPath(const std::string&) const override {
        return std::nullopt;
    }
    // No icons either.
    std::shared_ptr<Image> iconForFile(const std::string&) const override { return nullptr; }
    void activateFileViewerSelectingURLs(const std::vector<std::string>&) override {}
    // The list leaves out even the calling process, in step with currentApplication() below.
    std::vector<std::shared_ptr<RunningApplication>> runningApplications() const override { return {}; }
    std::vector<std::shared_ptr<RunningApplication>> runningApplicationsWithBundleIdentifier(
        const std::string&) const override {
        return {};
    }
    // Nothing opens, and the completion, like every block here, never runs.
    void openApplication(const std::string&, OpenConfiguration,
                         std::function<void(std::optional<std::string>)>) override {}
    std::shared_ptr<RunningApplication> frontmostApplication() const override { return nullptr; }
    // Null even for the app itself, so a caller must test the pointer before using it.
    std::shared_ptr<RunningApplication> currentApplication() const override { return nullptr; }
    bool activateFromApplication(const RunningApplication&, const RunningApplication&,
                                 ApplicationActivationOptions) override {
        return false;
    }
};

// Always empty; writing fails.
class NullPasteboard final : public Pasteboard {
public:
    void clearContents() override {}
    // The string is not kept: after setString("a") returns false, string() still gives nullopt.
    bool setString(const std::string&) override { return false; }
    std::optional<std::string> string() const override { return std::nullopt; }
};

// No sharing service exists.
class NullSharingServices final : public SharingServices {
public:
    // The name is not looked at, so a well-known service gives null like an unknown one.
    std::shared_ptr<SharingService> sharingServiceNamed(const std::string&) override { return nullptr; }
};

}  // namespace plataforma::nula
