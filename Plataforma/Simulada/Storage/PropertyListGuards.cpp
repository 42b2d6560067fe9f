// What CFPropertyList refuses before building anything, and libplist 2.2 does not: binary files
// whose object graph nests or expands without bound, XML cut short, and texts libplist aborts on.
#include "Plataforma/Simulada/Storage/PropertyListGuards.h"

#include <algorithm>
#include <vector>

namespace plataforma::simulada {

namespace {

// What a binary file may expand to: libplist copies an object once per reference to it, so a small
// file whose arrays share children can describe billions of nodes.
constexpr std::uint64_t costPerObject = 100;
constexpr std::uint64_t maximumCost = 128ull << 20;
constexpr int maximumDepth = propertyListMaximumDepth;

std::uint64_t bigEndian(const std::uint8_t* p, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// Walks the object graph of a binary property list without building it, and refuses what would make
// libplist recurse too deep or expand too far. Anything libplist would refuse anyway may be refused
// here too.
class BinaryGraph {
public:
    explicit BinaryGraph(std::span<const std::uint8_t> b) : b_(b) {}

    // Whether the walk stopped at the expansion budget, with nothing malformed seen on the way.
    bool exceeded() const { return exceeded_; }

    bool acceptable() {
        if (b_.size() < 8 + 32) return false;
        const std::uint8_t* t = b_.data() + b_.size() - 32;
        offsetSize_ = t[6];
        refSize_ = t[7];
        std::uint64_t objects = bigEndian(t + 8, 8);
        std::uint64_t root = bigEndian(t + 16, 8);
        table_ = bigEndian(t + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
        std::uint64_t dataEnd = b_.size() - 32;
        if (table_ < 8 || table_ > dataEnd) return false;
        if (objects == 0 || objects > (dataEnd - table_) / offsetSize_ || root >= objects) return false;
        objects_ = objects;
        state_.assign(objects, State{});
        return traverse(root);
    }

private:
    struct State {
        std::uint8_t mark = 0;  // 0 not seen, 1 on the path, 2 done
        int depth = 0;
        std::uint64_t cost = 0;
    };
    struct Frame {
        std::uint64_t object;
        std::uint64_t refsStart;
        std::uint64_t refs;
        std::uint64_t next = 0;
        int childrenDepth = 0;
        std::uint64_t cost = costPerObject;
    };

    // The offset of an object, or 0 when it lies outside the objects' area.
    std::uint64_t offset(std::uint64_t object) const {
        std::uint64_t o = bigEndian(b_.data() + table_ + object * offsetSize_, offsetSize_);
        return (o >= 8 && o < table_) ? o : 0;
    }

    // Reads an object's header: for a container, where its references start and how many there are;
    // for a leaf, the size of its payload. False when it does not fit, or for a text libplist cannot
    // take.
    bool header(std::uint64_t o, bool& container, std::uint64_t& start, std::uint64_t& howMany) const {
        std::uint8_t mark = b_[o];
        std::uint8_t kind = mark >> 4;
        std::uint64_t n = mark & 0x0F;
        std::uint64_t after = o + 1;
        bool hasCount =
            kind == 0x4 || kind == 0x5 || kind == 0x6 || kind == 0xA || kind == 0xC || kind == 0xD;
        if (hasCount && n == 0x0F) {
            if (after >= table_) return false;
            std::uint8_t m = b_[after];
            if ((m >> 4) != 0x1 || (m & 0x0F) > 3) return false;
            std::uint64_t width = 1ull << (m & 0x0F);
            if (after + 1 + width > table_) return false;
            n = bigEndian(b_.data() + after + 1, width);
            after += 1 + width;
        }
        container = kind == 0xA || kind == 0xC || kind == 0xD;
        start = after;
        if (!container) {
            howMany = (kind == 0x4 || kind == 0x5) ? n : kind == 0x6 ? n * 2 : 0;
            if (n > table_ || howMany > table_ - after) return false;
            return (kind != 0x5 && kind != 0x6) || withoutNul(after, howMany, kind == 0x6 ? 2 : 1);
        }
        howMany = kind == 0xD ? n * 2 : n;
        return howMany <= (table_ - after) / refSize_;
    }

    // libplist 2.2 aborts on a text holding a NUL (it asserts that the text's length is its strlen).
    bool withoutNul(std::uint64_t start, std::uint64_t bytes, std::uint64_t width) const {
        for (std::uint64_t i = start; i + width <= start + bytes; i += width) {
            if (b_[i] == 0 && (width == 1 || b_[i + 1] == 0)) return false;
        }
        return true;
    }

    bool traverse(std::uint64_t root) {
        std::vector<Frame> stack;
        if (!push(root, stack)) return false;
        while (!stack.empty()) {
            Frame& q = stack.back();
            if (q.next < q.refs) {
                std::uint64_t child = bigEndian(b_.data() + q.refsStart + q.next * refSize_, refSize_);
                ++q.next;
                if (child >= objects_) return false;
                State& e = state_[child];
                if (e.mark == 1) return false;  // a cycle
                if (e.mark == 2) {
                    if (!add(q, e)) return false;
                    continue;
                }
                if (stack.size() >= maximumDepth) return false;
                if (!push(child, stack)) return false;
                continue;
            }
            State& e = state_[q.object];
            e.mark = 2;
            e.depth = q.childrenDepth + 1;
            e.cost = q.cost;
            stack.pop_back();
            if (!stack.empty() && !add(stack.back(), e)) return false;
        }
        return true;
    }

    // Starts an object: a leaf is done at once, a container goes on the stack.
    bool push(std::uint64_t object, std::vector<Frame>& stack) {
        std::uint64_t o = offset(object);
        bool container = false;
        std::uint64_t start = 0, howMany = 0;
        if (o == 0 || !header(o, container, start, howMany)) return false;
        State& e = state_[object];
        if (!container) {
            e.mark = 2;
            e.cost = costPerObject + howMany;
            return stack.empty() || add(stack.back(), e);
        }
        e.mark = 1;
        stack.push_back(Frame{object, start, howMany});
        return true;
    }

    bool add(Frame& q, const State& child) {
        q.childrenDepth = std::max(q.childrenDepth, child.depth);
        q.cost += child.cost;
        if (q.cost > maximumCost) exceeded_ = true;
        return !exceeded_;
    }

    std::span<const std::uint8_t> b_;
    std::uint64_t offsetSize_ = 0, refSize_ = 0, table_ = 0, objects_ = 0;
    std::vector<State> state_;
    bool exceeded_ = false;
};

}  // namespace

bool binaryPropertyListIsSafe(std::span<const std::uint8_t> bytes) {
    return checkBinaryPropertyList(bytes) == BinaryPropertyListCheck::safe;
}

BinaryPropertyListCheck checkBinaryPropertyList(std::span<const std::uint8_t> bytes) {
    BinaryGraph graph(bytes);
    if (graph.acceptable()) return BinaryPropertyListCheck::safe;
    return graph.exceeded() ? BinaryPropertyListCheck::tooLarge : BinaryPropertyListCheck::malformed;
}

// libplist's XML parser takes a truncated document or trailing bytes as a whole one, and its nodes
// are freed recursively; so the text must close its <plist> and nest no deeper than the limit.
bool xmlPropertyListIsSafe(std::string_view x) {
    while (!x.empty() && (x.back() == ' ' || x.back() == '\t' || x.back() == '\r' || x.back() == '\n'))
        x.remove_suffix(1);
    if (!x.ends_with("</plist>")) return false;
    // XML has no NUL character, and libplist aborts on a text that holds one.
    if (x.find('\0') != std::string_view::npos) return false;
    int depth = 0;
    for (std::size_t i = x.find('<'); i != std::string_view::npos; i = x.find('<', i + 1)) {
        std::string_view rest = x.substr(i + 1);
        auto skip = [&](std::string_view end) {
            std::size_t f = x.find(end, i);
            i = f == std::string_view::npos ? x.size() - 1 : f;
        };
        if (rest.starts_with("!--")) {
            skip("-->");
        } else if (rest.starts_with("![CDATA[")) {
            skip("]]>");
        } else if (rest.starts_with("/array") || rest.starts_with("/dict")) {
            --depth;
        } else if (rest.starts_with("array") || rest.starts_with("dict")) {
            std::size_t end = x.find('>', i);
            if (end == std::string_view::npos) return false;
            if (x[end - 1] != '/' && ++depth > maximumDepth) return false;
        }
    }
    return true;
}

}  // namespace plataforma::simulada
