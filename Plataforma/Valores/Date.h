#pragma once

#include <compare>

namespace plataforma {

// A moment, as seconds since 1 January 1970 UTC.
struct Date {
    double secondsSince1970 = 0;

    // The platform's distant past (1 January 0001 as it prints it); any real moment is later.
    static constexpr Date distantPast() { return Date{-62135769600.0}; }

    constexpr Date addingTimeInterval(double seconds) const { return Date{secondsSince1970 + seconds}; }
    constexpr double timeIntervalSince(Date other) const { return secondsSince1970 - other.secondsSince1970; }

    friend auto operator<=>(const Date&, const Date&) = default;
};

}  // namespace plataforma
