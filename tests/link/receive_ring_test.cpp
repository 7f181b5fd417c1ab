// The receive ring: overflow, wrap-around in both directions, and takes beyond what it holds.
#include "link/receive_ring.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace quivo::link {
namespace {

std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t first)
{
    std::vector<std::uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

std::vector<std::uint8_t> Take(ReceiveRing& ring, std::size_t n)
{
    std::vector<std::uint8_t> out(n, 0xEE);
    ring.Take(out);
    return out;
}

// Moves both indexes to `position` with the ring empty again.
void AdvanceTo(ReceiveRing& ring, std::size_t position)
{
    while (position > 0) {
        const std::size_t step = std::min<std::size_t>(position, 100);
        ring.Push(Bytes(step, 0));
        Take(ring, step);
        position -= step;
    }
}

TEST(ReceiveRing, FillsToCapacityThenDropsEverythingOnOverflow)
{
    ReceiveRing ring;
    AdvanceTo(ring, 4000);  // the fill also crosses the end of the storage
    for (int i = 0; i < 40; ++i)
        ring.Push(Bytes(100, 0));
    ring.Push(Bytes(96, 0));
    EXPECT_EQ(ring.Count(), 4096);
    EXPECT_FALSE(ring.Overflowed()) << "exactly full is no overflow";

    ring.Push(Bytes(1, 7));
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(Take(ring, 4), std::vector<std::uint8_t>(4, 0));

    // What comes after the loss is only a tail; the ring says so until it is cleared.
    ring.Push(Bytes(10, 1));
    EXPECT_EQ(ring.Count(), 10);
    EXPECT_TRUE(ring.Overflowed());
    ring.Clear();
    EXPECT_FALSE(ring.Overflowed());
}

TEST(ReceiveRing, ChunkAcrossTheEndComesBackInOrder)
{
    ReceiveRing ring;
    AdvanceTo(ring, 4050);
    const auto chunk = Bytes(100, 1);
    ring.Push(chunk);
    EXPECT_EQ(Take(ring, 30), std::vector<std::uint8_t>(chunk.begin(), chunk.begin() + 30));
    EXPECT_EQ(Take(ring, 70), std::vector<std::uint8_t>(chunk.begin() + 30, chunk.end()));
    EXPECT_EQ(ring.Count(), 0);
}

// An index that lands exactly on the capacity must wrap at once, or the next copy would
// start past the end of the storage.
TEST(ReceiveRing, IndexEndingExactlyAtCapacityWraps)
{
    ReceiveRing ring;
    AdvanceTo(ring, 4046);
    ring.Push(Bytes(50, 1));                  // write index lands on 4096
    EXPECT_EQ(Take(ring, 50), Bytes(50, 1));  // read index lands on 4096
    ring.Push(Bytes(10, 200));
    EXPECT_EQ(Take(ring, 10), Bytes(10, 200));
}

TEST(ReceiveRing, TakingMoreThanHeldPadsWithZerosAndEmptiesTheRing)
{
    ReceiveRing ring;
    ring.Push(std::vector<std::uint8_t>{'a', 'b', 'c'});
    EXPECT_EQ(Take(ring, 5), (std::vector<std::uint8_t>{'a', 'b', 'c', 0, 0}));
    EXPECT_EQ(ring.Count(), 0);

    ring.Push(std::vector<std::uint8_t>{'d'});
    EXPECT_EQ(Take(ring, 1), std::vector<std::uint8_t>{'d'});
}

TEST(ReceiveRing, ClearEmptiesAndKeepsCapacity)
{
    ReceiveRing ring;
    ring.Push(Bytes(60, 1));
    ring.Clear();
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ReceiveRing::kCapacity, 4096);
    EXPECT_EQ(Take(ring, 3), std::vector<std::uint8_t>(3, 0));
}

}  // namespace
}  // namespace quivo::link
