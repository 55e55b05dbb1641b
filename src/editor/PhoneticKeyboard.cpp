/*
 * Builds a panel of small buttons from a fixed table and reports each press as a signal: typed
 * with the key's character, or backspace. It holds no text and knows no field; the window that
 * owns it decides where a character goes. The faces are plain characters drawn in the phonetic
 * font, so a field in the same font shows what the key shows.
 */
#include "editor/PhoneticKeyboard.h"

#include "editor/EditorTexts.h"
#include "platform/FontRegistry.h"
#include "ui/Theme.h"

namespace zelto {

namespace {

// A Disabled key is greyed out. An Inert one looks like any other and can be pressed, but is not
// connected and sends nothing.
enum class Use { Types, Disabled, Inert };

struct KeyDef {
  const char* face;
  Use use = Use::Types;
  bool bold = false;
  int pixelSize = 13;
};

constexpr int kKeyWidth = 24;
constexpr int kKeyHeight = 19;
constexpr int kPitch = 25;
constexpr int kRowPitch = 20;
// Rows step right a little, as on a real keyboard.
constexpr int kRowIndent[] = {0, 0, 6, 6, 12, 12};

// The six rows. The punctuation keys are bold at a smaller size so that their
// symbols are as easy to see as the letters.
const std::vector<std::vector<KeyDef>>& KeyRows() {
  static const std::vector<std::vector<KeyDef>> rows = {
      {{"Q"}, {"W"}, {"E"}, {"R"}, {"T"}, {"Y", Use::Disabled}, {"U", Use::Disabled}, {"I"}, {"O"}, {"P"}},
      {{"q"}, {"w"}, {"e"}, {"r"}, {"t"}, {"y", Use::Disabled}, {"u"}, {"i"}, {"o"}, {"p"}},
      {{"A"}, {"S"}, {"D"}, {"F"}, {"G"}, {"H"}, {"J"}, {"K", Use::Inert}, {"L"}, {":", Use::Types, true, 11},
       {"\"", Use::Types, true, 11}},
      {{"a"}, {"s"}, {"d"}, {"f"}, {"g"}, {"h"}, {"j"}, {"k"}, {"l"}, {";", Use::Types, true, 11},
       {"'", Use::Types, true, 11}},
      {{"Z"}, {"X", Use::Disabled}, {"C"}, {"V"}, {"B", Use::Disabled}, {"N"}, {"M", Use::Disabled},
       {"<", Use::Disabled, false, 11}},
      {{"z"}, {"x"}, {"c", Use::Disabled}, {"v"}, {"b"}, {"n"}, {"m"}, {",", Use::Types, true, 11}},
  };
  return rows;
}

// Object names carry the character in hex, since several faces differ only
// in case or are punctuation.
QString KeyName(const QString& face) {
  // "Q" gives PhoneticKey51 and "q" gives PhoneticKey71. The face must not be empty, since its
  // first character is read.
  return QString("PhoneticKey%1").arg(face.at(0).unicode(), 2, 16, QChar('0'));
}

QPushButton* MakeKey(QWidget* parent, const QString& name, const QString& face, const QRect& geometry,
                     const QFont& font) {
  auto* key = new QPushButton(face, parent);
  key->setObjectName(name);
  key->setGeometry(geometry);
  key->setFont(font);
  // A key press must leave the focus in the field being typed in.
  key->setFocusPolicy(Qt::NoFocus);
  QPalette palette = key->palette();
  palette.setColor(QPalette::ButtonText, Qt::black);
  key->setPalette(palette);
  return key;
}

}  // namespace

PhoneticKeyboard::PhoneticKeyboard(QWidget* parent, const QPoint& at) : QWidget(parent) {
  setObjectName("PhoneticKeyboard");
  const auto& defs = KeyRows();
  int widest = 0;
  for (std::size_t r = 0; r < defs.size(); ++r) {
    std::vector<QPushButton*> row;
    for (std::size_t k = 0; k < defs[r].size(); ++k) {
      const KeyDef& def = defs[r][k];
      const QString face = QString::fromLatin1(def.face);
      QFont font(kPhoneticFontFamily);
      font.setPixelSize(def.pixelSize);
      font.setBold(def.bold);
      // The fourth key of the third row lies at 6 + 3 * 25 = 81 across and 2 * 20 = 40 down.
      const QRect geometry(kRowIndent[r] + static_cast<int>(k) * kPitch, static_cast<int>(r) * kRowPitch,
                           kKeyWidth, kKeyHeight);
      auto* key = MakeKey(this, KeyName(face), face, geometry, font);
      key->setEnabled(def.use != Use::Disabled);
      // The face is captured by value because the loop's variable is gone by the time the key is
      // pressed.
      if (def.use == Use::Types) connect(key, &QPushButton::clicked, this, [this, face] { emit typed(face); });
      widest = std::max(widest, geometry.right() + 1);
      row.push_back(key);
    }
    rows_.push_back(std::move(row));
  }
  const QFont wideFont = theme::InterfaceFont(11, true);
  const int wideWidth = 88;
  const int wideLeft = widest + 6;
  // Two rows high, to the right of the ten keys of the first two rows, which end at 249; this key
  // starts at 256. The space key stands likewise beside the last two rows.
  BackspaceKey = MakeKey(this, "BackspaceKey", Fixed(EditorText::Backspace),
                         QRect(10 * kPitch + 6, 0, wideWidth, 2 * kRowPitch - 1), wideFont);
  SpaceKey = MakeKey(this, "SpaceKey", Fixed(EditorText::Space),
                     QRect(8 * kPitch + kRowIndent[4] + 6, 4 * kRowPitch, wideWidth, 2 * kRowPitch - 1), wideFont);
  connect(BackspaceKey, &QPushButton::clicked, this, [this] { emit backspace(); });
  connect(SpaceKey, &QPushButton::clicked, this, [this] { emit typed(" "); });
  // Wide enough for both the longest row and the backspace key: the larger of 286 and 256 + 88 =
  // 344. Children outside this area would be clipped.
  setGeometry(QRect(at, QSize(std::max(wideLeft, 10 * kPitch + 6 + wideWidth), 6 * kRowPitch)));
}

QPushButton* PhoneticKeyboard::Key(const QString& face) const {
  // Gives null for a face without a key. Backspace and space have names of their own and are not
  // found this way.
  return findChild<QPushButton*>(KeyName(face), Qt::FindDirectChildrenOnly);
}

}  // namespace zelto
