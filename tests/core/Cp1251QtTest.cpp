// Our code page table against Qt's own Windows-1251 decoder.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "core/Cp1251.h"

namespace zelto {
namespace {

TEST(Cp1251AgainstQt, DecodesEveryAssignedByteAsQtDoes) {
  QStringDecoder decoder("windows-1251");
  ASSERT_TRUE(decoder.isValid());
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const QString qt = decoder.decode(QByteArrayView(&byte, 1));
    const std::string ours = cp1251::Decode(std::string(1, byte));
    if (b == 0x98) continue;  // unassigned: we keep it as U+0098 so it round-trips
    EXPECT_EQ(QString::fromStdString(ours), qt) << "byte " << b;
  }
}

TEST(Cp1251AgainstQt, EncodesCyrillicTextAsQtDoes) {
  QStringEncoder encoder("windows-1251");
  const QString text = QString::fromUtf8("Съешь же ещё этих мягких французских булок, Ёж! ЇїЄєІіҐґ №5 «€»");
  const QByteArray qt = encoder.encode(text);
  const auto ours = cp1251::Encode(text.toStdString());
  EXPECT_EQ(ours.replaced, 0u);
  EXPECT_EQ(QByteArray::fromStdString(ours.text), qt);
}

// The case pairs are Unicode's, kept to the letters the code page has both
// forms of.
TEST(Cp1251AgainstQt, CasePairsAreUnicodesWithinTheCodePage) {
  QStringDecoder decoder("windows-1251");
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned
    const char byte = static_cast<char>(b);
    const QString character = decoder.decode(QByteArrayView(&byte, 1));
    // The byte of a character, or the byte itself when the code page lacks it.
    auto byteOf = [b](const QString& text) {
      QStringEncoder encoder("windows-1251");
      const QByteArray bytes = encoder.encode(text);
      return encoder.hasError() || bytes.size() != 1 || bytes == "?" ? b : static_cast<unsigned char>(bytes[0]);
    };
    EXPECT_EQ(cp1251::ToLower(static_cast<std::uint8_t>(b)), byteOf(character.toLower())) << std::hex << b;
    EXPECT_EQ(cp1251::ToUpper(static_cast<std::uint8_t>(b)), byteOf(character.toUpper())) << std::hex << b;
  }
}

}  // namespace
}  // namespace zelto
