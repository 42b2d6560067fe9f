#pragma once

#include "Plataforma/SecurityScopedBookmarks.h"

namespace plataforma::nula {

// Makes no bookmark, resolves none and grants no access.
class NullSecurityScopedBookmarks final : public SecurityScopedBookmarks {
public:
    Creation create(const std::string&) override { return {std::nullopt, "The null platform has no files."}; }
    Resolution resolve(const Data&) override {
        return {std::nullopt, false, "The null platform has no files."};
    }
    bool startAccessing(const std::string&) override { return false; }
};

}  // namespace plataforma::nula
