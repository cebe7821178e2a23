// The save cipher against answers computed outside this code base, with the openssl command
// line (PBKDF2 key 12b072449a1049792b347b8d07902d52, IV 4b7037257751326d5d5a72387b4c7934):
//     openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:mossgrain
//         -kdfopt 'salt:Tn3vPq8sWd6jRk1#' -kdfopt iter:1000 PBKDF2   (one line)
//     { printf '%s' "$text"; head -c $zeros /dev/zero; } |
//         openssl enc -aes-128-cbc -K $key -iv $iv -nopad | base64 -w0
#include "engine/storage/Aes.h"

#include <gtest/gtest.h>

namespace {

using engine::AES;
using engine::CipherError;

struct KnownAnswer {
    const char* plain;
    const char* cipher;
};

const KnownAnswer kKnownAnswers[] = {
    // 16 bytes: already whole blocks, no padding added.
    {R"({"ActiveHero":0})", "m7piAme1vBtXUs8u+tPmAA=="},
    // 18 bytes: padded with 14 zero bytes.
    {R"({"IsActive":false})", "Qj2yQHZDxMAtk+Dh5Iovr1aQM05OvTrm1cO/swuIG0Q="},
    // 30 and 31 bytes share their first block.
    {R"({"A":"0123456789012345678901"})", "/n9AuaymN2RXzOrgO5gKaAVxiXxE8oXKUJ74goIay3Q="},
    {R"({"A":"01234567890123456789012"})", "/n9AuaymN2RXzOrgO5gKaFonBrPcgyk4ArvflBkfnZE="},
    // 32 bytes: 32 cipher bytes, 44 characters.
    {R"({"Gold":800,"Diamonds":10,"X":1})", "tUL2/Vt+QhYYTDMFGopHz86s3oI5g5igbbM2HkaAuDI="},
    // 33 bytes: 48 cipher bytes, 64 characters.
    {R"({"Gold":800,"Diamonds":10,"X":12})", "tUL2/Vt+QhYYTDMFGopHzw86JqEcFkmBsMe5jUgAmkkDxDLn1UZ6Q/iq7PoJa5Xu"},
    // The player record of a new game.
    {R"({"Gold":800,"Diamonds":10,"FarmingProcess":0,"Farming":0,"AlchemyProcess":0,"Alchemy":0,"CraftingProcess":0,"Crafting":0,"Mission":0,"License":[0],"AudioEnabled":true,"GoogleServicesEnabled":true,"LanguageType":0,"GoblinKills":0,"OrcKills":0,"DeathKills":0,"DragonKills":0})",
     "tUL2/Vt+QhYYTDMFGopHz9mUIqm+L39ydHKHWo6O8n33VPYBLvccZ6+DW0EGTXsGRqJjrxDk0Fa9iEpQK46an0tJ6PxxbULbA6yKhNxp6H6KvQ3N01GM2GhzoJxLyaDIhK3HmvZ3anuUSlBHya4FlA2DXsDfe7o91deGAaC4jAh6JklCGWjHi2pAvqqzOHJjsyTg7B00PvzqhtSHNy94SwiQZoup5sU7GGAF3hs8v5rLsaWgOeL+weTCv3eKDNwWS8YZydMe7UVEM4T8UKeJQiXmC86Xvctq8HR6Gaf4HSyCPYOr+B4rUV06Bm8xKVmlqK8BIX9W5xArqwieiToxcBbtS06FohMdfhJP+VdassBY2CzMW56z+YpwCqE8VsAK"},
};

TEST(Aes, EncryptAndDecryptMatchTheKnownAnswers) {
    for (const KnownAnswer& k : kKnownAnswers) {
        EXPECT_EQ(AES::Encrypt(std::string_view(k.plain)), k.cipher) << k.plain;
        EXPECT_EQ(AES::Decrypt(k.cipher), k.plain) << k.plain;
    }
}

TEST(Aes, CipherLengthIsTheTextRoundedUpToWholeBlocks) {
    struct Case {
        std::size_t textBytes;
        std::size_t base64Characters;
    };
    for (const Case c : {Case{1, 24}, Case{15, 24}, Case{16, 24}, Case{17, 44}, Case{32, 44}, Case{33, 64}, Case{2048, 2732}}) {
        const std::string text(c.textBytes, 'x');
        const std::string cipher = AES::Encrypt(std::string_view(text));
        EXPECT_EQ(cipher.size(), c.base64Characters) << c.textBytes;
        EXPECT_EQ(AES::Decrypt(cipher), text) << c.textBytes;
    }
}

TEST(Aes, DecryptStripsOnlyTrailingNulCharacters) {
    const std::string text = std::string("a\0b", 3) + std::string(5, '\0');
    EXPECT_EQ(AES::Decrypt(AES::Encrypt(std::string_view(text))), std::string("a\0b", 3));
    // Non-ASCII UTF-8 text and blanks at the end come back unchanged.
    EXPECT_EQ(AES::Decrypt(AES::Encrypt(std::string_view("Zażółć gęślą  \n"))), "Zażółć gęślą  \n");
}

TEST(Aes, AFinalLineBreakAfterTheBase64TextIsAccepted) {
    EXPECT_EQ(AES::Decrypt("m7piAme1vBtXUs8u+tPmAA==\n"), R"({"ActiveHero":0})");
    EXPECT_EQ(AES::Decrypt("m7piAme1vBtXUs8u+tPmAA==\r\n"), R"({"ActiveHero":0})");
}

TEST(Aes, BrokenInputIsAClearError) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"only a line break", "\n"},
        {"not Base64", "this is not base64!!"},
        {"Base64 of 3 bytes", "QUJD"},
        {"17 bytes", "Qj2yQHZDxMAtk+Dh5Iovr1aQM05OvTrm1cO/swuIG0QA"},
        {"cut short", "Qj2yQHZDxMAtk+Dh5Iovr1aQM05OvTrm"},
        {"padding missing", "Qj2yQHZDxMAtk+Dh5Iovr1aQM05OvTrm1cO/swuIG0Q"},
        {"padding in the middle", "m7piAme1vB==s8u+tPmAA=="},
        {"blank inside", "m7piAme1vBtX Us8u+tPmAA=="},
        {"line break inside", "m7piAme1vBtXUs8u\n+tPmAA=="},
        {"URL-safe alphabet", "_n9AuaymN2RXzOrgO5gKaAVxiXxE8oXKUJ74goIay3Q="},
        // {"ActiveHero":0} enciphered by openssl with the key 00112233445566778899aabbccddeeff.
        {"another key", "Y4OpKqOgIw2xv8a7xgPxPg=="},
        // The second block of a known answer altered.
        {"altered", "Qj2yQHZDxMAtk+Dh5Iovr1aQM05OvTrm1cO/swuIG0A="},
    };
    for (const Case& c : cases) {
        try {
            const std::string plain = AES::Decrypt(c.text);
            ADD_FAILURE() << c.name << ": no error, got " << plain.size() << " bytes";
        } catch (const CipherError& e) {
            EXPECT_GT(std::string(e.what()).size(), 10u) << c.name;
        }
    }
}

TEST(Aes, OtherSettingsGiveOtherTextAndCannotReadEachOther) {
    engine::CipherSettings other = engine::defaultCipherSettings();
    other.password = "mossgrail";
    const std::string text = R"({"Gold":800,"Diamonds":10,"X":12})";
    const std::string mine = AES::Encrypt(std::string_view(text));
    const std::string theirs = AES::Encrypt(std::string_view(text), other);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(AES::Decrypt(theirs, other), text);
    EXPECT_THROW(AES::Decrypt(theirs), CipherError);

    engine::CipherSettings shortIv = engine::defaultCipherSettings();
    shortIv.iv.pop_back();
    EXPECT_THROW(AES::Encrypt(std::string_view(text), shortIv), CipherError);
}

TEST(Base64, StandardVectors) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        const std::string_view p(plain);
        EXPECT_EQ(engine::base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(p.data()), p.size())), encoded);
        EXPECT_EQ(engine::base64Decode(encoded), plain);
    }
    const std::uint8_t high[] = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(engine::base64Encode(high), "+/+/");
}

TEST(Utf8, ValidityRules) {
    EXPECT_TRUE(engine::isValidUtf8(""));
    EXPECT_TRUE(engine::isValidUtf8("plain {\"json\"}"));
    EXPECT_TRUE(engine::isValidUtf8("\xc5\xbc\xe2\x82\xac\xf0\x9f\x90\x89"));  // ż € 🐉
    EXPECT_FALSE(engine::isValidUtf8("\xff"));
    EXPECT_FALSE(engine::isValidUtf8("\xc5"));                // cut short
    EXPECT_FALSE(engine::isValidUtf8("\xc0\xaf"));            // overlong
    EXPECT_FALSE(engine::isValidUtf8("\xed\xa0\x80"));        // surrogate
    EXPECT_FALSE(engine::isValidUtf8("\xf4\x90\x80\x80"));    // past U+10FFFF
    EXPECT_FALSE(engine::isValidUtf8("a\x80z"));              // stray continuation byte
}

}  // namespace
