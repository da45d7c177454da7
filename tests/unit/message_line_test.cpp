// The message kept for the message line: made as printf makes it, cut at
// a character's start, and taken away at the second tick.
#include <gtest/gtest.h>
#include <string>
#include "platform/message_line.h"

namespace {

TEST(MessageLine, KeepsAtMost160BytesEndingOnAWholeCharacter)
{
    const std::string a159(159, 'a'), a160(160, 'a');
    const struct {
        std::string given, kept;
    } cases[] = {
        {a160, a160},
        {a160 + "b", a160},
        {a159 + "Ж", a159},               // the two bytes of Ж do not both fit
        {a159 + "\xD6x", a159 + "\xD6"},  // CP866 bytes are cut anywhere
    };
    for (const auto &c : cases) {
        show_message("%s", c.given.c_str());
        EXPECT_EQ(message_text(), c.kept) << c.given;
    }
    show_message("%u lines of %s", 12u, "файл.txt");
    EXPECT_STREQ(message_text(), "12 lines of файл.txt");
    message_end();
}

TEST(MessageLine, EndsAtTheSecondTickOrWhenTakenAway)
{
    EXPECT_FALSE(message_end());
    EXPECT_FALSE(message_tick());
    show_message("Saved");
    EXPECT_FALSE(message_tick());
    EXPECT_TRUE(message_tick());
    EXPECT_STREQ(message_text(), "Saved");
    EXPECT_TRUE(message_end());
    EXPECT_STREQ(message_text(), "");
    EXPECT_FALSE(message_end());
    // A new message starts its count again.
    show_message("One");
    EXPECT_FALSE(message_tick());
    show_message("Two");
    EXPECT_FALSE(message_tick());
    EXPECT_TRUE(message_tick());
    message_end();
}

}  // namespace
