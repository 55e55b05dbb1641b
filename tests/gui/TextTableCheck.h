// Checks a subsystem's table of interface texts: every text given in two
// languages has both, a text marked single is meant to be, and a count
// message has all its forms.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/Texts.h"

namespace zelto::test {

// singles: the English form of every text the program shows in one language
// only; any other entry without a Russian form is a forgotten translation.
template <class Id>
void ExpectBothLanguages(const char* table, const std::set<std::string>& singles) {
  for (int i = 0; i < static_cast<int>(Id::Count); ++i) {
    const BiText& text = TextOf(static_cast<Id>(i));
    SCOPED_TRACE(std::string(table) + " entry " + std::to_string(i) + ": " + (text.english ? text.english : "?"));
    ASSERT_NE(text.english, nullptr);
    EXPECT_STRNE(text.english, "");
    if (IsSingle(text)) {
      EXPECT_TRUE(singles.count(text.english)) << "has no Russian form";
    } else {
      EXPECT_STRNE(text.russian, "");
      EXPECT_FALSE(singles.count(text.english)) << "is marked single but has a Russian form";
      EXPECT_EQ(text.leftEnglish < 0, text.leftRussian < 0) << "gives a left edge in one language only";
    }
    // A count message has every form of its languages, each with the count.
    if (IsCounted(text)) {
      std::vector<const char*> forms = {text.englishOne, text.english};
      if (!IsSingle(text)) forms.insert(forms.end(), {text.russianOne, text.russianFew, text.russian});
      for (const char* form : forms) {
        ASSERT_NE(form, nullptr) << "lacks a form";
        EXPECT_NE(std::string(form).find("%1"), std::string::npos) << form << ": no place for the count";
      }
    }
  }
}

}  // namespace zelto::test
