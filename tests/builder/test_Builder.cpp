#include <Cs/Builder.h>
#include <Cs/Factory.h>

#include "QtPrinters.h"

#include <QPointer>
#include <QScopedPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace KALDOR::VELT::Cs;

namespace {

// Knows one name per kind of object and tags what it makes with its own name,
// so a test can tell which factory answered. `during` runs inside every create
// call before it answers.
class NamedFactory : public Factory
{
public:
    explicit NamedFactory(const QString& tag) { setObjectName(tag); }

    QString widgetName, mapperName, objectName_;
    std::function<void(NamedFactory*)> during;
    int asked = 0;

    QWidget* createWidget(const QString& className, QWidget* parent) override
    {
        return answer(className == widgetName, [parent] { return new QWidget(parent); });
    }
    QObject* createMapper(const QString& className, QObject* parent) override
    {
        return answer(className == mapperName, [parent] { return new QObject(parent); });
    }
    QObject* createObject(const QString& className, QObject* parent) override
    {
        return answer(className == objectName_, [parent] { return new QObject(parent); });
    }

private:
    template <typename Make>
    auto answer(bool known, Make make) -> decltype(make())
    {
        ++asked;
        // A copy, so that the hook may clear itself.
        if (const auto hook = during)
            hook(this);
        if (!known)
            return nullptr;
        auto made = make();
        made->setObjectName(objectName());
        return made;
    }
};

// The registry is process-wide: every test removes what it appended.
class BuilderTest : public ::testing::Test
{
protected:
    NamedFactory* append(const QString& tag, const QString& name)
    {
        auto* factory = new NamedFactory(tag);
        factory->widgetName = factory->mapperName = factory->objectName_ = name;
        EXPECT_TRUE(Builder::appendFactory(factory));
        appended.append(factory);
        return factory;
    }

    void TearDown() override
    {
        for (const QPointer<NamedFactory>& factory : appended) {
            if (factory)
                Builder::removeFactory(factory);
        }
    }

    QList<QPointer<NamedFactory>> appended;
    QObject owner;
};

QString tagOf(const QObject* made)
{
    return made ? made->objectName() : QStringLiteral("<null>");
}

TEST_F(BuilderTest, WithoutFactoriesEveryLookupIsNull)
{
    EXPECT_EQ(Builder::createWidget(QStringLiteral("Panel"), nullptr), nullptr);
    EXPECT_EQ(Builder::createMapper(QStringLiteral("Panel"), &owner), nullptr);
    EXPECT_EQ(Builder::createObject(QStringLiteral("Panel"), &owner), nullptr);
}

TEST_F(BuilderTest, FirstRegisteredFactoryAnswersAndLaterOnesAreNotAsked)
{
    QPointer<NamedFactory> first = append(QStringLiteral("first"), QStringLiteral("Panel"));
    NamedFactory* second = append(QStringLiteral("second"), QStringLiteral("Panel"));

    QScopedPointer<QWidget> widget(Builder::createWidget(QStringLiteral("Panel"), nullptr));
    EXPECT_EQ(tagOf(widget.data()), QStringLiteral("first"));
    QObject* mapper = Builder::createMapper(QStringLiteral("Panel"), &owner);
    EXPECT_EQ(tagOf(mapper), QStringLiteral("first"));
    EXPECT_EQ(mapper->parent(), &owner);
    EXPECT_EQ(tagOf(Builder::createObject(QStringLiteral("Panel"), &owner)), QStringLiteral("first"));
    EXPECT_EQ(second->asked, 0);

    ASSERT_TRUE(Builder::removeFactory(first));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(tagOf(Builder::createObject(QStringLiteral("Panel"), &owner)), QStringLiteral("second"));
}

TEST_F(BuilderTest, NameKnownOnlyAsWidgetGivesNoMapperOrObject)
{
    NamedFactory* widgets = append(QStringLiteral("widgets"), QString());
    widgets->widgetName = QStringLiteral("Panel");

    QWidget parent;
    QWidget* widget = Builder::createWidget(QStringLiteral("Panel"), &parent);
    EXPECT_EQ(tagOf(widget), QStringLiteral("widgets"));
    EXPECT_EQ(widget->parent(), &parent);
    EXPECT_EQ(Builder::createMapper(QStringLiteral("Panel"), &owner), nullptr);
    EXPECT_EQ(Builder::createObject(QStringLiteral("Panel"), &owner), nullptr);

    // A later factory that knows the name as a mapper answers for it.
    NamedFactory* mappers = append(QStringLiteral("mappers"), QString());
    mappers->mapperName = QStringLiteral("Panel");
    EXPECT_EQ(tagOf(Builder::createMapper(QStringLiteral("Panel"), &owner)), QStringLiteral("mappers"));
    EXPECT_EQ(Builder::createObject(QStringLiteral("Panel"), &owner), nullptr);
}

TEST_F(BuilderTest, RegistryOwnsWhatItHoldsOnly)
{
    EXPECT_FALSE(Builder::appendFactory(nullptr));
    EXPECT_FALSE(Builder::removeFactory(nullptr));

    QPointer<NamedFactory> registered = append(QStringLiteral("registered"), QStringLiteral("Panel"));
    EXPECT_FALSE(Builder::appendFactory(registered));

    // Never appended: refused and left alive for its owner.
    NamedFactory stranger(QStringLiteral("stranger"));
    EXPECT_FALSE(Builder::removeFactory(&stranger));

    // Appended once despite the second call: one removal takes it out.
    EXPECT_TRUE(Builder::removeFactory(registered));
    EXPECT_TRUE(registered.isNull());
    EXPECT_EQ(Builder::createObject(QStringLiteral("Panel"), &owner), nullptr);
}

struct RemovalCase
{
    const char* name;
    bool removeSelf; // else the first factory removes the second
};

void PrintTo(const RemovalCase& removal, std::ostream* os)
{
    *os << removal.name;
}

class BuilderRemovalTest : public BuilderTest, public ::testing::WithParamInterface<RemovalCase>
{
};

// A factory removed during a lookup stays alive, and in the lookup, until the
// lookup ends; a factory appended during it is not asked by it.
TEST_P(BuilderRemovalTest, RemovalDuringLookupTakesEffectWhenItEnds)
{
    const bool removeSelf = GetParam().removeSelf;
    // Removing itself, the first factory still answers (and so touches itself).
    QPointer<NamedFactory> first =
        append(QStringLiteral("first"), removeSelf ? QStringLiteral("Panel") : QStringLiteral("Other"));
    QPointer<NamedFactory> second = append(QStringLiteral("second"), QStringLiteral("Panel"));
    QPointer<NamedFactory> victim = removeSelf ? first : second;

    bool aliveAfterRemoval = false;
    NamedFactory* late = nullptr;
    first->during = [&](NamedFactory* self) {
        self->during = nullptr;
        EXPECT_TRUE(Builder::removeFactory(victim));
        aliveAfterRemoval = !victim.isNull();
        late = append(QStringLiteral("late"), QStringLiteral("Panel"));
    };

    QObject* made = Builder::createObject(QStringLiteral("Panel"), &owner);
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_EQ(tagOf(made), removeSelf ? QStringLiteral("first") : QStringLiteral("second"));
    EXPECT_TRUE(victim.isNull());
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->asked, 0);
    EXPECT_EQ(tagOf(Builder::createObject(QStringLiteral("Panel"), &owner)),
              removeSelf ? QStringLiteral("second") : QStringLiteral("late"));
}

INSTANTIATE_TEST_SUITE_P(Builder, BuilderRemovalTest,
                         ::testing::Values(RemovalCase{"Itself", true}, RemovalCase{"Another", false}),
                         [](const ::testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

} // namespace
