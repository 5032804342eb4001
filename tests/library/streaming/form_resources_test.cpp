/*
 * Tests form descriptions that are looked up by class name, whether embedded in the program or
 * registered at run time. FindFormResource gives the stored text or nothing, and
 * ReadComponentFromResource uses the component's class to find a description and load it into that
 * component.
 */
#include "library/streaming/form_resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "tests/library/streaming/test_components.h"

namespace {

// The class whose description embedded_test_form.form holds.
class TEmbeddedTestForm : public TTestForm {
  KAVRO_CLASS(TEmbeddedTestForm, TTestForm)

 public:
  using TTestForm::TTestForm;
};
KAVRO_IMPLEMENT_CLASS(TEmbeddedTestForm)

std::string ReadFile(const char* path) {
  // Binary mode keeps line ends as they are in the file, which the byte-for-byte comparison needs.
  // A file that cannot be opened gives an empty string, which the ASSERT_FALSE in the caller
  // catches.
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(FormResourcesTest, EmbeddedDescriptionIsFoundByClassNameByteForByte) {
  const auto text = FindFormResource("TEmbeddedTestForm");
  ASSERT_TRUE(text.has_value());
  const std::string source = ReadFile(KAVRO_EMBEDDED_TEST_FORM);
  ASSERT_FALSE(source.empty());
  EXPECT_EQ(*text, source);
  EXPECT_EQ(FindFormResource("tembeddedtestform"), text) << "class names ignore case";
  EXPECT_FALSE(FindFormResource("TNoSuchForm").has_value());
}

TEST(FormResourcesTest, RootLoadsItsOwnEmbeddedDescription) {
  RegisterClass(TTestControl::StaticClass());
  TEmbeddedTestForm form(nullptr);
  // Panel1 below is filled through the field that TTestForm publishes, so the derived class gets
  // it by inheritance.
  ASSERT_TRUE(ReadComponentFromResource(&form));
  EXPECT_EQ(form.Name(), "EmbeddedForm");
  EXPECT_EQ(form.Tag(), 42);
  ASSERT_NE(form.Panel1, nullptr);
  EXPECT_EQ(form.Panel1->Caption(), "Grüße");
  // No description goes by the name TTestForm, so the result is false rather than an exception.
  TTestForm plain(nullptr);
  EXPECT_FALSE(ReadComponentFromResource(&plain));
}

TEST(FormResourcesTest, FirstRegistrationStays) {
  RegisterFormResource("TTwiceForm", "object A: TTwiceForm\nend\n");
  // Differs from the first name in case alone, so it counts as a duplicate and its text is
  // dropped.
  RegisterFormResource("TTWICEFORM", "object B: TTwiceForm\nend\n");
  EXPECT_EQ(FindFormResource("TTwiceForm"), "object A: TTwiceForm\nend\n");
}

}  // namespace
