// The receive ring under any sequence of pushes, takes and clears, compared after every
// step with a plain queue that has the ring's documented behaviour.
//
// The input is read as operations, one selector byte each (its value modulo 3):
//   0  push: one byte, modulo 101, is the chunk length (the reader thread pushes 0 to 100
//      bytes at a time); the chunk's bytes are numbered 1..255 over the run, never 0, so a
//      byte taken out of order or a zero standing in for data shows
//   1  take: two bytes, little-endian, modulo 4301, are the length asked for, up to more
//      than the ring holds at most
//   2  clear
// An operation cut short by the end of the input is not done.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "link/receive_ring.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using quivo::fuzz::Check;
using quivo::link::ReceiveRing;

constexpr std::size_t kChunkLimit = 100;
constexpr std::size_t kTakeLimit = 4300;

class Operations {
public:
    Operations(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Byte(std::uint8_t& out)
    {
        if (at_ == size_)
            return false;
        out = data_[at_++];
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The ring as its header describes it: a plain queue of bytes.
class Model {
public:
    void Push(std::span<const std::uint8_t> chunk)
    {
        if (held_.size() + chunk.size() > static_cast<std::size_t>(ReceiveRing::kCapacity)) {
            held_.clear();       // the bytes held and the chunk are lost together
            overflowed_ = true;  // and the loss is remembered until the next clear
            return;
        }
        held_.insert(held_.end(), chunk.begin(), chunk.end());
    }

    std::vector<std::uint8_t> Take(std::size_t asked)
    {
        std::vector<std::uint8_t> taken(asked, 0);
        const std::size_t n = std::min(asked, held_.size());
        std::copy_n(held_.begin(), n, taken.begin());
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
        return taken;
    }

    void Clear()
    {
        held_.clear();
        overflowed_ = false;
    }
    std::size_t Count() const { return held_.size(); }
    bool Overflowed() const { return overflowed_; }

private:
    std::deque<std::uint8_t> held_;
    bool overflowed_ = false;
};

void CheckState(const ReceiveRing& ring, const Model& model, const std::string& done)
{
    Check(ring.Count() == static_cast<std::int16_t>(model.Count()), "count differs from the queue's",
          done + ": ring " + std::to_string(ring.Count()) + ", queue " + std::to_string(model.Count()));
    Check(ring.Overflowed() == model.Overflowed(), "overflow flag differs from the queue's", done);
}

std::string Step(std::size_t step, const char* what, std::size_t n)
{
    return "step " + std::to_string(step) + ": " + what + " " + std::to_string(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto ring = std::make_unique<ReceiveRing>();
    Model model;
    Operations ops(data, size);
    std::uint8_t nextByte = 1;

    Check(ReceiveRing::kCapacity == 4096, "the ring holds 4096 bytes");
    CheckState(*ring, model, "new ring");
    std::uint8_t selector;
    for (std::size_t step = 0; ops.Byte(selector); ++step) {
        std::string done;
        switch (selector % 3) {
        case 0: {
            std::uint8_t length;
            if (!ops.Byte(length))
                return 0;
            std::vector<std::uint8_t> chunk(length % (kChunkLimit + 1));
            for (auto& byte : chunk) {
                byte = nextByte;
                nextByte = static_cast<std::uint8_t>(nextByte == 255 ? 1 : nextByte + 1);
            }
            ring->Push(chunk);
            model.Push(chunk);
            done = Step(step, "push", chunk.size());
            break;
        }
        case 1: {
            std::uint8_t low, high;
            if (!ops.Byte(low) || !ops.Byte(high))
                return 0;
            const std::size_t asked = (low | std::size_t{high} << 8) % (kTakeLimit + 1);
            // Filled with a byte the pushes never use, so a position the ring leaves unwritten shows.
            std::vector<std::uint8_t> taken(asked, 0xEE);
            ring->Take(taken);
            done = Step(step, "take", asked);
            Check(taken == model.Take(asked), "taken bytes differ from the queue's", done);
            break;
        }
        default:
            ring->Clear();
            model.Clear();
            done = Step(step, "clear", 0);
            break;
        }
        CheckState(*ring, model, done);
    }

    // Whatever is left must come out as the queue holds it.
    const std::size_t left = model.Count();
    std::vector<std::uint8_t> rest(left, 0xEE);
    ring->Take(rest);
    Check(rest == model.Take(left), "bytes left at the end differ from the queue's");
    CheckState(*ring, model, "final take of " + std::to_string(left));
    return 0;
}
