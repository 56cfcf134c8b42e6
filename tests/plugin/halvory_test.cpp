// Loads the plug-in with dlopen, as an outside host does, and checks the
// callback calls it makes for a list.

#include "c_host.h"
#include "halvory.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;

Calls g_calls;

int32_t HALVORY_CALL recordValue(const char *name, const char *value)
{
    g_calls.emplace_back(name, value);
    return 0;
}

class Halvory : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library = dlopen(HALVORY_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        entry = reinterpret_cast<AdvancedEntryFunction>(dlsym(library, "AdvancedEntry"));
        ASSERT_NE(entry, nullptr) << dlerror();
    }

    static void TearDownTestSuite()
    {
        if (library != nullptr)
            dlclose(library);
        library = nullptr;
        entry = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(entry, nullptr);
        g_calls.clear();
        setenv("HALVORY_X", "x value", 1);
        setenv("HALVORY_Y", "y|value=marks kept", 1);
        setenv("HALVORY_EMPTY", "", 1);
        setenv("HALVORY_EQ", "C=wrong", 1); // getenv("HALVORY_EQ=C") would find "wrong"
        unsetenv("HALVORY_MISSING");
    }

    // Calls the plug-in from the C host and returns the callback calls it made.
    static Calls run(const std::string &list)
    {
        g_calls.clear();
        EXPECT_EQ(callFromCHost(entry, list.c_str(), recordValue), 1) << list;
        return g_calls;
    }

    static void *library;
    static AdvancedEntryFunction entry;
};

void *Halvory::library = nullptr;
AdvancedEntryFunction Halvory::entry = nullptr;

TEST_F(Halvory, PassesNamesAndValuesInListOrder)
{
    const struct {
        const char *list;
        Calls calls;
    } cases[] = {
        {"A=HALVORY_X", {{"A", "x value"}}},
        {"A=HALVORY_X|B=HALVORY_Y", {{"A", "x value"}, {"B", "y|value=marks kept"}}},
        {"B=HALVORY_Y|A=HALVORY_X", {{"B", "y|value=marks kept"}, {"A", "x value"}}},
        {"A=HALVORY_X|A=HALVORY_Y", {{"A", "x value"}, {"A", "y|value=marks kept"}}},
        {"A=HALVORY_X|", {{"A", "x value"}}},
        {"A B =HALVORY_X", {{"A B ", "x value"}}},
        {"=HALVORY_X", {{"", "x value"}}},
        {"A=HALVORY_MISSING|B=HALVORY_X", {{"A", ""}, {"B", "x value"}}},
        {"A=HALVORY_EMPTY", {{"A", ""}}},
        {"A= HALVORY_X", {{"A", ""}}},
        {"A=", {{"A", ""}}},
        {"A=HALVORY_EQ=C", {{"A", ""}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(c.list), c.calls) << c.list;
}

TEST_F(Halvory, SkipsEmptyAndMalformedItems)
{
    const struct {
        const char *list;
        Calls calls;
    } cases[] = {
        {"", {}},
        {"|", {}},
        {"||", {}},
        {"=", {}},
        {"A", {}},
        {"NOEQUALS", {}},
        {"|A=HALVORY_X||B=HALVORY_Y|", {{"A", "x value"}, {"B", "y|value=marks kept"}}},
        {"NOEQUALS|B=HALVORY_Y", {{"B", "y|value=marks kept"}}},
        {"A=HALVORY_X|NOEQUALS", {{"A", "x value"}}},
        // A last item of one character is not handled, one of two is.
        {"A=HALVORY_X|=", {{"A", "x value"}}},
        {"A=HALVORY_X|B=", {{"A", "x value"}, {"B", ""}}},
        {"=|A=HALVORY_X", {{"", ""}, {"A", "x value"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(run(c.list), c.calls) << c.list;
}

TEST_F(Halvory, SkipsItemsLongerThan511Characters)
{
    // NAME=HALVORY_X with the NAME making the item `length` characters long.
    const auto itemOfLength
        = [](std::size_t length) { return std::string(length - std::strlen("=HALVORY_X"), 'N') + "=HALVORY_X"; };
    const std::string fits = itemOfLength(511);
    const std::string name511 = fits.substr(0, fits.find('='));

    EXPECT_EQ(run(fits), (Calls{{name511, "x value"}}));
    EXPECT_EQ(run(itemOfLength(512)), Calls{});
    EXPECT_EQ(run(itemOfLength(100000)), Calls{});
    EXPECT_EQ(run(itemOfLength(512) + "|" + fits + "|" + itemOfLength(5000) + "|B=HALVORY_Y|" + itemOfLength(512)),
              (Calls{{name511, "x value"}, {"B", "y|value=marks kept"}}));
    // An item without "=" that is longer than the buffer is skipped as well.
    EXPECT_EQ(run(std::string(2000, 'N') + "|A=HALVORY_X"), (Calls{{"A", "x value"}}));
}

TEST_F(Halvory, PassesValuesUpTo4095CharactersAndLongerOnesAsEmpty)
{
    const std::string fits(4095, 'v');
    setenv("HALVORY_FITS", fits.c_str(), 1);
    setenv("HALVORY_TOO_LONG", std::string(4096, 'w').c_str(), 1);
    setenv("HALVORY_HUGE", std::string(100000, 'h').c_str(), 1);

    EXPECT_EQ(run("A=HALVORY_FITS|B=HALVORY_TOO_LONG|C=HALVORY_HUGE|D=HALVORY_X"),
              (Calls{{"A", fits}, {"B", ""}, {"C", ""}, {"D", "x value"}}));
}

TEST_F(Halvory, ReadsTheContextRecordOnly)
{
    EntryContext context;
    std::memset(&context, 0x5A, sizeof context);
    char list[] = "A=HALVORY_X|NOEQUALS|B=HALVORY_MISSING";
    context.nameValueList = list;
    context.setValue = recordValue;
    EntryContext before;
    std::memcpy(&before, &context, sizeof context);

    EXPECT_EQ(entry(&context), 1);

    EXPECT_EQ(g_calls, (Calls{{"A", "x value"}, {"B", ""}}));
    EXPECT_EQ(std::memcmp(&before, &context, sizeof context), 0);
    EXPECT_STREQ(list, "A=HALVORY_X|NOEQUALS|B=HALVORY_MISSING");
}

} // namespace
