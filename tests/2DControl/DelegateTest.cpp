/*
 * Checks delegates, which bind an object and one of its methods behind a common Invoke, and the
 * lists that raise them in order. Arguments pass through as plain integers, so a pointer is cast
 * to uintptr_t on the way in and the method receives it in its own type. A delegate is identified
 * by its target and method together, which is how an equal one made on the spot can remove an
 * earlier one. The handlers append to a string or count their calls, so the order and number of
 * calls can be compared directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "2DControl/Delegate.h"

namespace {

struct Target {
    std::string log;
    int OnThree(int code, void* sender, int value) {
        log += "3:" + std::to_string(code) + "," + (sender ? "s" : "0") + "," + std::to_string(value) + ";";
        return code + value;
    }
    void OnOne(int v) { log += "1:" + std::to_string(v) + ";"; }
    void OnOther(int v) { log += "o:" + std::to_string(v) + ";"; }
};

TEST(Delegate, InvokePassesArgumentsAndReturnsResult) {
    Target t;
    Ctl2D::CDelegate* d = Ctl2D::MakeDelegate(&t, &Target::OnThree);
    ASSERT_NE(d, nullptr);
    int sender = 0;
    // The sender travels as an integer and arrives as a pointer again, logged as "s" because it is
    // not null. The method's result comes back through Invoke: 4 + 6 = 10.
    EXPECT_EQ(d->Invoke(4, reinterpret_cast<uintptr_t>(&sender), 6), 10);
    EXPECT_EQ(t.log, "3:4,s,6;");
    EXPECT_EQ(d->GetTarget(), &t);
    // A delegate that was not added to a list still belongs to the caller.
    delete d;
}

TEST(Delegate, EmptyListRaisesNothingAndListKeepsOrder) {
    Target t;
    Ctl2D::CDelegateList list;
    list.Raise(1, 2, 3);
    EXPECT_EQ(t.log, "");
    list.Add(Ctl2D::MakeDelegate(&t, &Target::OnOne));
    list.Add(Ctl2D::MakeDelegate(&t, &Target::OnOther));
    list.Add(Ctl2D::MakeDelegate(&t, &Target::OnOne));
    list.Raise(7);
    EXPECT_EQ(t.log, "1:7;o:7;1:7;");
}

TEST(Delegate, RemoveTakesOnlyTheFirstMatch) {
    Target t;
    Ctl2D::CDelegateList list;
    list.Add(Ctl2D::MakeDelegate(&t, &Target::OnOne));
    list.Add(Ctl2D::MakeDelegate(&t, &Target::OnOther));
    list.Add(Ctl2D::MakeDelegate(&t, &Target::OnOne));
    // The delegate passed here serves as a pattern to match. The entries were One, Other, One; the
    // first One goes and the order of the rest stays, hence "o:5;1:5;".
    Ctl2D::RemoveDelegate(list, Ctl2D::MakeDelegate(&t, &Target::OnOne));
    ASSERT_EQ(list.Size(), 2u);
    list.Raise(5);
    EXPECT_EQ(t.log, "o:5;1:5;");
    // A delegate bound to another target matches nothing.
    Target other;
    Ctl2D::RemoveDelegate(list, Ctl2D::MakeDelegate(&other, &Target::OnOther));
    EXPECT_EQ(list.Size(), 2u);
}

TEST(Delegate, HandlerMayUnbindItselfWhileRaised) {
    struct Self {
        Ctl2D::CDelegateList* list = nullptr;
        int calls = 0;
        // The handler takes its own entry out while the list is in the middle of raising it, so
        // Raise has to cope with the list changing under it. The second Raise then finds nothing
        // to call.
        void Once(int) {
            ++calls;
            Ctl2D::RemoveDelegate(*list, Ctl2D::MakeDelegate(this, &Self::Once));
        }
    } s;
    Ctl2D::CDelegateList list;
    s.list = &list;
    list.Add(Ctl2D::MakeDelegate(&s, &Self::Once));
    list.Raise(1);
    list.Raise(1);
    EXPECT_EQ(s.calls, 1);
    EXPECT_TRUE(list.Empty());
}

TEST(Delegate, AdjustedDelegateCallsABaseThatDoesNotStartTheObject) {
    struct First {
        int pad = 0;
        virtual ~First() = default;
    };
    struct Second {
        int add = 5;
        int Add(int v) { return v + add; }
    };
    struct Both : First, Second {};
    Both object;
    // The distance in bytes from the start of the object to its Second part. It is not zero
    // because First, with its virtual table pointer and pad, comes before it. Calling Add without
    // this shift would read the wrong memory as `add`.
    const ptrdiff_t adjustment =
        reinterpret_cast<char*>(static_cast<Second*>(&object)) - reinterpret_cast<char*>(&object);
    ASSERT_NE(adjustment, 0);
    Ctl2D::CDelegate* d = Ctl2D::MakeDelegateArg(&object, &Second::Add, adjustment);
    ASSERT_NE(d, nullptr);
    // 2 plus the stored 5 gives 7, which proves that the method saw the Second part.
    EXPECT_EQ(d->Invoke(2), 7);
    // The target is reported as the whole object, not as the shifted base, so matching works with
    // the pointer the caller passed.
    EXPECT_EQ(d->GetTarget(), static_cast<void*>(&object));
    // Both forms stand in one list and are found by target and method.
    Ctl2D::CDelegateList list;
    list.Add(d);
    list.Add(Ctl2D::MakeDelegateArg(&object, &Second::Add, adjustment));
    Ctl2D::RemoveDelegate(list, Ctl2D::MakeDelegateArg(&object, &Second::Add, adjustment));
    // Two equal entries were added and one was removed, so adjusted delegates follow the same rule
    // of first match only.
    EXPECT_EQ(list.Size(), 1u);
}

} // namespace
