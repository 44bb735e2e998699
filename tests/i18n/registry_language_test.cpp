// The remembered language in the Windows registry, on a key of its own per test below
// HKEY_CURRENT_USER\SOFTWARE\Norvalen\ThermexaTests, removed afterwards.

#include "i18n/registry_language.h"

#include <gtest/gtest.h>

#include <QUuid>

#include <windows.h>

#include <aclapi.h>

#include <cstring>
#include <string>

namespace {

// Every test gets its own fixture object, and with it a fresh keyPath. The helpers call the
// registry functions directly, so what RegistryLanguage reads and stores is checked against an
// independent view of the same value.
class RegistryLanguageTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // The result is ignored on purpose of the tests that never create their key: there the
        // call finds nothing to delete.
        RegDeleteTreeW(HKEY_CURRENT_USER, wide(keyPath).c_str());
        const std::wstring parent = wide(parentPath);
        // RegDeleteKeyW refuses a key that still has subkeys, so the shared parent goes only once
        // no other test's key is left below it.
        RegDeleteKeyW(HKEY_CURRENT_USER, parent.c_str());
    }

    static std::wstring wide(const QString &text) { return text.toStdWString(); }

    // Writes the value "Language" with any type and bytes, creating the key.
    void writeValue(DWORD type, const void *data, DWORD size)
    {
        HKEY key = nullptr;
        // RegCreateKeyExW opens the key if it is already there, so a loop can call this helper
        // again for each of its cases.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, L"Language", 0, type, static_cast<const BYTE *>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    struct Stored
    {
        LSTATUS status = ERROR_FILE_NOT_FOUND;
        DWORD type = REG_NONE;
        DWORD value = 0;
        DWORD size = 0;
    };
    Stored storedValue() const
    {
        Stored stored;
        // The size goes in as the room available, 4 bytes, and comes back as the number of bytes
        // stored. RRF_RT_ANY accepts every type, so the type seen is the one really in the
        // registry.
        stored.size = sizeof stored.value;
        stored.status = RegGetValueW(HKEY_CURRENT_USER, wide(keyPath).c_str(), L"Language",
                                     RRF_RT_ANY, &stored.type, &stored.value, &stored.size);
        return stored;
    }

    // Any failure to open counts as absent, so a key that refuses KEY_READ would give false too.
    bool keyExists() const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // Must stay above keyPath: members are initialised in the order of their declaration, and
    // keyPath is built from this one.
    const QString parentPath = QStringLiteral("SOFTWARE\\Norvalen\\ThermexaTests");
    const QString keyPath = parentPath + u'\\' + QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(RegistryLanguageTest, IsTheUsersRememberedLanguageHere)
{
    const std::unique_ptr<RememberedLanguage> user = openUserRememberedLanguage();
    const auto *registry = dynamic_cast<const RegistryLanguage *>(user.get());
    ASSERT_NE(registry, nullptr);
    // Only the path is compared; the test itself reads and stores nothing under the user's own
    // key.
    EXPECT_EQ(registry->keyPath(), QStringLiteral("SOFTWARE\\Norvalen\\Thermexa"));
}

TEST_F(RegistryLanguageTest, NothingRememberedWithoutTheKeyAndReadingCreatesNothing)
{
    EXPECT_EQ(RegistryLanguage(keyPath).read(), 0);
    EXPECT_FALSE(keyExists());
}

TEST_F(RegistryLanguageTest, ReadsADword)
{
    // All 32 bits are kept and taken as signed: 0xFFFFFFFF is expected as -1, and 0x409 as 1033.
    for (const DWORD value : {DWORD(0x409), DWORD(0), DWORD(0xFFFFFFFF), DWORD(0x7FFFFFFF)}) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        writeValue(REG_DWORD, &value, sizeof value);
        EXPECT_EQ(RegistryLanguage(keyPath).read(), static_cast<qint32>(value));
    }
}

// A value of another type is nothing remembered, and the next store makes it a REG_DWORD.
TEST_F(RegistryLanguageTest, OtherTypesAreNothingAndAreOverwrittenWithADword)
{
    // Each of these holds 1033 in the form of its type, so only the type can make read() return 0.
    // The four binary bytes are the very ones a REG_DWORD of 1033 has; bigEndian lies in memory as
    // 00 00 04 09, which is 1033 with the highest byte first.
    const wchar_t text[] = L"1033";
    const unsigned long long quad = 1033;
    const unsigned char binary[] = {0x09, 0x04, 0x00, 0x00};
    const DWORD bigEndian = 0x09040000;
    const struct
    {
        const char *name;
        DWORD type;
        const void *data;
        DWORD size;
    } cases[] = {
        {"REG_SZ", REG_SZ, text, sizeof text},
        {"REG_EXPAND_SZ", REG_EXPAND_SZ, text, sizeof text},
        {"REG_QWORD", REG_QWORD, &quad, sizeof quad},
        {"REG_BINARY", REG_BINARY, binary, sizeof binary},
        {"REG_DWORD_BIG_ENDIAN", REG_DWORD_BIG_ENDIAN, &bigEndian, sizeof bigEndian},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeValue(c.type, c.data, c.size);
        // One object reads, stores and reads again, so a result kept from the first read would
        // show up as a wrong second one.
        RegistryLanguage language(keyPath);
        EXPECT_EQ(language.read(), 0);

        ASSERT_TRUE(language.store(1031));
        const Stored stored = storedValue();
        EXPECT_EQ(stored.status, ERROR_SUCCESS);
        EXPECT_EQ(stored.type, DWORD(REG_DWORD));
        EXPECT_EQ(stored.value, DWORD(1031));
        EXPECT_EQ(language.read(), 1031);
    }
}

TEST_F(RegistryLanguageTest, StoreCreatesTheKeyAndItsParents)
{
    ASSERT_FALSE(keyExists());
    ASSERT_TRUE(RegistryLanguage(keyPath).store(-2));
    const Stored stored = storedValue();
    EXPECT_EQ(stored.type, DWORD(REG_DWORD));
    EXPECT_EQ(stored.size, DWORD(4));
    EXPECT_EQ(stored.value, DWORD(0xFFFFFFFE));
    EXPECT_EQ(RegistryLanguage(keyPath).read(), -2);
}

// A key whose access list lets no one read or write it: it holds nothing, and a store fails.
TEST_F(RegistryLanguageTest, AKeyThatCannotBeOpenedHoldsNothingAndTakesNothing)
{
    // A valid value is there first, so a later 0 comes from the refused access and not from a
    // missing value.
    const DWORD value = 1033;
    writeValue(REG_DWORD, &value, sizeof value);
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, WRITE_DAC, &key),
                  ERROR_SUCCESS);
        ACL emptyList;
        ASSERT_TRUE(InitializeAcl(&emptyList, sizeof emptyList, ACL_REVISION));
        SECURITY_DESCRIPTOR descriptor;
        ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
        // A list that is present but empty grants nobody access, whereas a null list, as set at
        // the end of this test, grants it to everyone.
        ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, &emptyList, FALSE));
        ASSERT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // Asks the system directly, so that a key which opens anyway skips the test instead of failing
    // RegistryLanguage.
    HKEY probe = nullptr;
    const LSTATUS opened =
        RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, KEY_QUERY_VALUE, &probe);
    if (opened == ERROR_SUCCESS) {
        RegCloseKey(probe);
        GTEST_SKIP() << "this system opens the key despite its empty access list";
    }

    RegistryLanguage language(keyPath);
    EXPECT_EQ(language.read(), 0);
    EXPECT_FALSE(language.store(1031));

    // Let the key be removed again.
    HKEY key = nullptr;
    // The owner of a key may still change its access list when that list grants nothing, so
    // WRITE_DAC can succeed where reading does not.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(keyPath).c_str(), 0, WRITE_DAC, &key) ==
        ERROR_SUCCESS) {
        SECURITY_DESCRIPTOR open;
        InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &open);
        RegCloseKey(key);
    }
}

} // namespace
