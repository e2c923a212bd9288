#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "ControlsTestSupport.h"
#include "controls/FieldBox.h"
#include "controls/modGlobal.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

using namespace ferrant;
using controlstest::brasil;
using controlstest::LocalidadeForcada;

namespace {

struct MaskCase {
    const char* name;
    QString mask;
    int justify;
    QString text;  // in the field before typing
    int selStart;
    int selLength;
    QString keys;  // "\b" Backspace, "\r" Enter
    QString expectText;
    int expectCaret;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class MascaraTyped : public testing::TestWithParam<MaskCase> {
protected:
    LocalidadeForcada pt{brasil()};
};

// Typed into a FieldBox, as the operator does: the mask handles every key and the host still
// sees each one as keyPress.
TEST_P(MascaraTyped, ShapesWhatIsTyped) {
    const MaskCase& c = GetParam();
    platform::ui::Form form;
    FieldBox box(&form);
    box.setMask(c.mask);
    box.setJustify(c.justify);
    ASSERT_TRUE(testsupport::showActive(form));
    box.setFieldText(c.text);
    box.TField()->editor()->setFocus(Qt::OtherFocusReason);
    box.TField()->setSelStart(c.selStart);
    box.TField()->setSelLength(c.selLength);
    int seen = 0;
    QObject::connect(&box, &FieldBox::keyPress, [&](int&) { ++seen; });
    controlstest::digita(box.TField()->editor(), c.keys);
    EXPECT_EQ(box.fieldText(), c.expectText);
    EXPECT_EQ(box.TField()->selStart(), c.expectCaret);
    EXPECT_EQ(seen, c.keys.size());
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MascaraTyped,
    testing::Values(
        MaskCase{"date_slashes_go_in_before_the_digit", "00/00/0000", 0, "", 0, 0, "31122024",
                 "31/12/2024", 10},
        MaskCase{"full_field_takes_no_more", "00/00/0000", 0, "", 0, 0, "311220245", "31/12/2024",
                 10},
        MaskCase{"typed_slash_after_the_literal", "00/00/0000", 0, "", 0, 0, "31/", "31//", 4},
        MaskCase{"zero_place_turns_sign_into_0", "000", 0, "", 0, 0, "-+5", "005", 3},
        MaskCase{"hash_place_keeps_sign", "###", 0, "", 0, 0, "-5", "-5", 2},
        MaskCase{"letter_rejected_moves_caret", "000", 0, "12", 0, 0, "a", "12", 1},
        MaskCase{"letters_in_capitals", "AAA", 0, "", 0, 0, "a1b", "AB", 2},
        MaskCase{"general_alphabet_no_limit", "@!", 0, "", 0, 0, "joão da silva 1",
                 "JOÃO DA SILVA 1", 15},
        MaskCase{"other_mask_char_cuts_to_mask", "XX", 0, "", 0, 0, "abc", "ab", 2},
        MaskCase{"mask_stops_at_semicolon", "00;X", 0, "", 0, 0, "123", "12", 2},
        MaskCase{"selection_is_replaced", "0000", 0, "1234", 1, 2, "9", "194", 2},
        MaskCase{"enter_formats_right_aligned_zeros", "@0", 1, " 7", 2, 0, "\r", "7", 0},
        MaskCase{"enter_formats_right_aligned_picture", "00/00/0000", 1, "31122024", 8, 0, "\r",
                 "31/12/2024", 0},
        MaskCase{"enter_keeps_left_aligned_text", "@0", 0, " 7", 2, 0, "\r", " 7", 2},
        MaskCase{"backspace_removes_char_before_caret", "00/00/0000", 0, "31/12", 5, 0, "\b",
                 "31/1", 4},
        MaskCase{"backspace_removes_only_the_selection", "00/00/0000", 0, "31/12", 1, 2, "\b",
                 "312", 1},
        MaskCase{"backspace_at_start_keeps_text", "00/00/0000", 0, "31/12", 0, 0, "\b", "31/12", 0},
        MaskCase{"no_mask_types_as_usual", "", 0, "", 0, 0, "ab1", "ab1", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MascaraKey, TagWithoutFormatLeavesTheKeyAlone) {
    CampoTexto box;
    box.setTag(QStringLiteral("something else"));
    box.setText(QStringLiteral("ab"));
    EXPECT_FALSE(MascaraKey(box, 'x'));
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
    box.setTag(QStringLiteral("x;format=0"));  // any case, anywhere in the tag
    EXPECT_TRUE(MascaraKey(box, 'x'));
}

namespace {

struct DateCase {
    const char* name;
    QLocale locale;
    QString text;
    bool filtering;
    QString expect;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class DataFmtCases : public testing::TestWithParam<DateCase> {};

TEST_P(DataFmtCases, CompletesFromToday) {
    const DateCase& c = GetParam();
    LocalidadeForcada localidade(c.locale);
    EXPECT_EQ(DataFmtTexto(c.text, c.filtering, QDate(2026, 3, 15)), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DataFmtCases,
    testing::Values(DateCase{"digits_day_month", brasil(), "3112", false, "31/12/2026 00:00"},
                    DateCase{"day_month_slash", brasil(), "31/12/", false, "31/12/2026 00:00"},
                    DateCase{"two_digit_year", brasil(), "31/12/24", false, "31/12/2024 00:00"},
                    DateCase{"six_digits", brasil(), "311224", false, "31/12/2024 00:00"},
                    DateCase{"day_alone", brasil(), "31", false, "31/03/2026 00:00"},
                    DateCase{"day_and_month", brasil(), "5/1", false, "05/01/2026 00:00"},
                    DateCase{"time_kept", brasil(), "31/12/2024 10:30", false, "31/12/2024 10:30"},
                    DateCase{"no_such_day", brasil(), "31/02/2024", false, ""},
                    DateCase{"not_a_date", brasil(), "abc", false, ""},
                    DateCase{"too_many_parts", brasil(), "1/2/3/4", false, ""},
                    DateCase{"dash_while_filtering", brasil(), "-", true, "-"},
                    DateCase{"dash_otherwise", brasil(), "-", false, ""},
                    DateCase{"blank_untouched", brasil(), "  ", false, "  "},
                    DateCase{"month_first_order", QLocale(QLocale::English, QLocale::UnitedStates),
                             "1231", false, "31/12/2026 00:00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Numeros, FormataNumeroFollowsThePicture) {
    LocalidadeForcada pt(brasil());
    EXPECT_EQ(FormataNumero(12, QStringLiteral("0.00")), QStringLiteral("12,00"));
    EXPECT_EQ(FormataNumero(1234567.891, QStringLiteral("#,##0.00")),
              QStringLiteral("1.234.567,89"));
    EXPECT_EQ(FormataNumero(1.005, QStringLiteral("0.00")), QStringLiteral("1,01"));
    EXPECT_EQ(FormataNumero(-0.004, QStringLiteral("0.00")), QStringLiteral("0,00"));
    EXPECT_EQ(FormataNumero(-12.5, QStringLiteral("0.##")), QStringLiteral("-12,5"));
    EXPECT_EQ(FormataNumero(123456, QStringLiteral("00")), QStringLiteral("123456"));
    EXPECT_EQ(FormataNumero(5, QStringLiteral("000")), QStringLiteral("005"));
}

TEST(Numeros, ParaDblReadsRegionalThenLeadingNumber) {
    LocalidadeForcada pt(brasil());
    EXPECT_DOUBLE_EQ(ParaDbl(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_DOUBLE_EQ(ParaDbl(QStringLiteral("12abc")), 12);
    EXPECT_DOUBLE_EQ(ParaDbl(QStringLiteral("3.5x")), 3.5);
    EXPECT_DOUBLE_EQ(ParaDbl(QStringLiteral("abc")), 0);
    EXPECT_DOUBLE_EQ(ParaDbl(QVariant()), 0);
    EXPECT_DOUBLE_EQ(ParaDbl(42), 42);
}
