#include "Plataforma/Simulada/Windows/ShadowBlur.h"

#include <cmath>
#include <cstring>
#include <list>
#include <mutex>
#include <vector>

namespace plataforma::simulada {

namespace {

using Bytes = std::vector<unsigned char>;

// sum / (2 r + 1) for every sum a box can hold, so the passes divide by looking up.
std::vector<unsigned char> quotients(int radius) {
    const int width = 2 * radius + 1;
    std::vector<unsigned char> q(static_cast<std::size_t>(255 * width + 1));
    for (std::size_t sum = 0; sum < q.size(); ++sum) q[sum] = static_cast<unsigned char>(sum / width);
    return q;
}

// One box pass along each row: every pixel becomes the mean of the 2 r + 1 around it, those past
// the edges counting as clear.
void rows(unsigned char* data, int width, int height, int stride, int radius, const Bytes& q, Bytes& line) {
    line.assign(static_cast<std::size_t>(width + 2 * radius + 1), 0);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        // The row with r clear pixels before it and r + 1 after.
        std::memcpy(line.data() + radius, row, static_cast<std::size_t>(width));
        int sum = 0;
        for (int i = 0; i < 2 * radius + 1; ++i) sum += line[static_cast<std::size_t>(i)];
        for (int x = 0; x < width; ++x) {
            row[x] = q[static_cast<std::size_t>(sum)];
            sum += line[static_cast<std::size_t>(x + 2 * radius + 1)] - line[static_cast<std::size_t>(x)];
        }
    }
}

// The same along each column, every column at once so the picture is read row by row.
void columns(unsigned char* data, int width, int height, int stride, int radius, const Bytes& q,
             Bytes& before, std::vector<int>& sums) {
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    before.assign(data, data + bytes);
    sums.assign(static_cast<std::size_t>(width), 0);
    auto row = [&](int y) { return before.data() + static_cast<std::ptrdiff_t>(y) * stride; };
    for (int y = 0; y <= radius && y < height; ++y) {
        const unsigned char* r = row(y);
        for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x)
            out[x] = q[static_cast<std::size_t>(sums[static_cast<std::size_t>(x)])];
        if (y + radius + 1 < height) {
            const unsigned char* in = row(y + radius + 1);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += in[x];
        }
        if (y - radius >= 0) {
            const unsigned char* gone = row(y - radius);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] -= gone[x];
        }
    }
}

// A blur done: the coverage it started from and what it became.
struct Blurred {
    int radius = 0;
    int width = 0;
    int height = 0;
    int stride = 0;
    Bytes coverage;
    Bytes result;
};

// The last blurs, the latest first, up to this many bytes of coverage in all.
constexpr std::size_t keptBytes = 32u << 20;

class RecentBlurs {
public:
    // Copies the blur of this coverage into it when one is kept; whether it was.
    bool answer(int radius, int width, int height, int stride, unsigned char* data) {
        const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        std::lock_guard lock(mutex_);
        for (auto b = kept_.begin(); b != kept_.end(); ++b) {
            if (b->radius != radius || b->width != width || b->height != height || b->stride != stride ||
                std::memcmp(b->coverage.data(), data, bytes) != 0)
                continue;
            std::memcpy(data, b->result.data(), bytes);
            kept_.splice(kept_.begin(), kept_, b);
            return true;
        }
        return false;
    }

    void keep(Blurred blurred) {
        const std::size_t bytes = blurred.coverage.size();
        if (bytes > keptBytes / 2) return;
        std::lock_guard lock(mutex_);
        kept_.push_front(std::move(blurred));
        total_ += bytes;
        while (total_ > keptBytes) {
            total_ -= kept_.back().coverage.size();
            kept_.pop_back();
        }
    }

private:
    std::mutex mutex_;
    std::list<Blurred> kept_;
    std::size_t total_ = 0;
};

RecentBlurs& recentBlurs() {
    static RecentBlurs blurs;
    return blurs;
}

}  // namespace

void blurCoverage(cairo_surface_t* coverage, double sigma) {
    // Three box passes of width w come close to a Gaussian of variance (w² − 1) / 4.
    const int radius = static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    if (radius <= 0) return;
    cairo_surface_flush(coverage);
    unsigned char* data = cairo_image_surface_get_data(coverage);
    const int width = cairo_image_surface_get_width(coverage);
    const int height = cairo_image_surface_get_height(coverage);
    const int stride = cairo_image_surface_get_stride(coverage);
    if (!data || width <= 0 || height <= 0) return;
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (!recentBlurs().answer(radius, width, height, stride, data)) {
        Blurred blurred{radius, width, height, stride, Bytes(data, data + bytes), {}};
        const Bytes q = quotients(radius);
        Bytes line, before;
        std::vector<int> sums;
        for (int pass = 0; pass < 3; ++pass) {
            rows(data, width, height, stride, radius, q, line);
            columns(data, width, height, stride, radius, q, before, sums);
        }
        blurred.result.assign(data, data + bytes);
        recentBlurs().keep(std::move(blurred));
    }
    cairo_surface_mark_dirty(coverage);
}

}  // namespace plataforma::simulada
