// The record-selection formula translator: a formula translates or is refused whole, with its
// reason, in both field styles, alone or joined to another.
#include "FuzzInput.h"
#include "platform/report/SelectionFormula.h"

using namespace platform::report;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString formula = fuzz::text(data, size);
    for (const FieldStyle style : {FieldStyle::Qualified, FieldStyle::ColumnOnly}) {
        const SelectionCondition r = translateSelection(formula, style);
        if (!r.ok && (!r.condition.isEmpty() || r.error.isEmpty()))
            fuzz::fail("refusal with a condition or without a reason");
        if (r.ok && !r.error.isEmpty()) fuzz::fail("translation with an error");
    }
    const qsizetype half = formula.size() / 2;
    (void)translateSelection(joinSelections(formula.left(half), formula.mid(half)));
    return 0;
}
