// How long the dine-in order page takes to show an order of 200 lines again after its grouping
// changes and after one line is added, to the drawn frame, against the same lines shown
// ungrouped in the order the store holds them.
//
// The order: 200 lines over four courses and five tags, a third new, most sent, some paid, each
// a minute apart. The window is 400x800 (a phone), offscreen, rendered by Qt Quick's basic loop
// so that every frame is drawn on this thread. Both lists use the page's row (the group heading
// and the line tile).
//
//   grouped/sortChange   the sort header's choice goes from "plate" to "status" or back: the
//                        lines model sorts the 200 lines, places the headings and updates the
//                        rows in place; to the frame
//   ungrouped/refresh    the ungrouped list's rows all take new data (the same kind of change
//                        for every row on screen); to the frame
//   grouped/addLine      one new line joins the store's list, grouped by tag: the model sorts
//                        again and inserts the one row where it shows (first, under a heading
//                        of its own tag); to the frame
//   ungrouped/addLine    the ungrouped list inserts one row first; to the frame
//   model/sortChange and model/addLine   the lines model's own work for the two changes, no view
//
// After the runs it prints the ratios of each grouped figure to its ungrouped one, measured in
// this run.
#include "app/store_registry.h"
#include "core/helpers/json.h"
#include "core/init/di/locator.h"
#include "core/theme/fonts.h"
#include "core/theme/theme.h"
#include "features/app/viewmodel/app_store.h"
#include "features/order/viewmodel/order_lines_model.h"
#include "features/order/viewmodel/order_store.h"
#include "features/product_categories/viewmodel/product_category_store.h"
#include "support/test_environment.h"

#include "median_reporter.h"
#include "offscreen_frames.h"

#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(PelloryPlugin)

namespace {

constexpr int lineCount = 200;
constexpr int productCount = 20;

Json texts(const std::string &name) { return Json::array({Json{{"Language", 1}, {"Text", name}}}); }

std::vector<OrderProductModel> sampleLines()
{
    const char *tags[] = {"", "VIP", "Window", "Birthday", "Kids"};
    std::vector<OrderProductModel> lines;
    for (int i = 0; i < lineCount; ++i) {
        const int status = i % 3 == 0 ? 0 : i % 17 == 0 ? 5 : 3;
        char time[32];
        std::snprintf(time, sizeof time, "2025-03-13T%02d:%02d:00", 10 + i / 60, i % 60);
        Json line{{"CartId", "line-" + std::to_string(i)},
                  {"ProductId", "p-" + std::to_string(i % productCount)},
                  {"Quantity", 1 + i % 4},
                  {"OrderProductStatus", status},
                  {"DTInitial", time},
                  {"TotalProductsPrice", 4.5 + i % 7},
                  {"tmpPrice", 4.5 + i % 7},
                  {"TagText", tags[i % 5]},
                  {"DineInOrderProductData", {{"PlateOrder", i % 4}}}};
        lines.push_back(*OrderProductModel::fromJson(line));
    }
    return lines;
}

// The same lines as the store holds them, with the grouped model's role names and no heading.
class UngroupedLines : public QAbstractListModel {
public:
    explicit UngroupedLines(std::vector<OrderProductModel> lines) : m_lines(std::move(lines)) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(m_lines.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const OrderProductModel &line = m_lines[std::size_t(index.row())];
        switch (role) {
        case OrderLinesModel::LineRole:
            return QVariant::fromValue(line);
        case OrderLinesModel::ProductRole: {
            const CatalogueProductModel *product = Locator::get<ProductCategoryViewModel>().productById(*line.productId);
            return product ? QVariant::fromValue(*product) : QVariant();
        }
        case OrderLinesModel::GroupTitleRole:
            return QString();
        case OrderLinesModel::DensityRole:
            return 0.0;
        case OrderLinesModel::CartIdRole:
            return *line.cartId;
        case OrderLinesModel::SelectedRole:
            return false;
        default:
            return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{OrderLinesModel::LineRole, "line"},         {OrderLinesModel::ProductRole, "product"},
                {OrderLinesModel::GroupTitleRole, "groupTitle"}, {OrderLinesModel::DensityRole, "density"},
                {OrderLinesModel::CartIdRole, "cartId"},     {OrderLinesModel::SelectedRole, "selected"}};
    }

    // Every row takes new data: the lines in reverse.
    void refreshAll()
    {
        std::reverse(m_lines.begin(), m_lines.end());
        Q_EMIT dataChanged(index(0), index(int(m_lines.size()) - 1));
    }
    void insertFirst(const OrderProductModel &line)
    {
        beginInsertRows(QModelIndex(), 0, 0);
        m_lines.insert(m_lines.begin(), line);
        endInsertRows();
    }
    void removeFirst()
    {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_lines.erase(m_lines.begin());
        endRemoveRows();
    }

private:
    std::vector<OrderProductModel> m_lines;
};

// The two lists, one shown at a time, with the order page's row.
const char *windowQml = R"(
import QtQuick
import Pellory

Item {
    id: root
    width: 400
    height: 800

    property bool showGrouped: true
    property var grouped: null
    property var ungrouped: null

    Component {
        id: row

        Column {
            id: cell

            required property var line
            required property var product
            required property string groupTitle
            required property real density
            required property string cartId
            required property bool selected

            width: ListView.view.width

            GroupTitle {
                width: parent.width
                title: cell.groupTitle
            }

            ListProduct {
                width: parent.width
                item: cell.line
                product: cell.product
                density: cell.density
            }
        }
    }

    ListView {
        anchors.fill: parent
        visible: root.showGrouped
        model: root.grouped
        delegate: row
        reuseItems: true
    }

    ListView {
        anchors.fill: parent
        visible: !root.showGrouped
        model: root.ungrouped
        delegate: row
        reuseItems: true
    }
}
)";

class Scene {
public:
    Scene()
    {
        StoreRegistry::setup();
        app_fonts::load();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Json products = Json::array();
        for (int p = 0; p < productCount; ++p)
            products.push_back(Json{{"Id", "p-" + std::to_string(p)}, {"Text", texts("Product number " + std::to_string(p))}});
        std::vector<CatalogueProductModel> directory;
        for (const auto &product : products)
            directory.push_back(*CatalogueProductModel::fromJson(product));
        Locator::get<ProductCategoryViewModel>().write_productList(ProductList(directory));
        InitialDataModel data;
        data.plateOrders = std::vector<PlateOrdersModel>{};
        for (int c = 0; c < 4; ++c)
            data.plateOrders->push_back(*PlateOrdersModel::fromJson(Json{{"Value", c}, {"Text", Json::array({Json{{"Language", 1}, {"Text", "Course " + std::to_string(c)}}})}}));
        Locator::get<AppViewModel>().write_initialData(data);

        m_lines = sampleLines();
        orders().write_orderProducts(m_lines);
        m_grouped = std::make_unique<OrderLinesModel>();
        m_grouped->setGroupType(QStringLiteral("plate"));
        m_ungrouped = std::make_unique<UngroupedLines>(m_lines);

        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine);
        component.setData(windowQml, QUrl(QStringLiteral("qrc:/benchmark/OrderLinesWindow.qml")));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qFatal("the window does not load: %s", qPrintable(component.errorString()));
        m_root->setProperty("grouped", QVariant::fromValue<QObject *>(m_grouped.get()));
        m_root->setProperty("ungrouped", QVariant::fromValue<QObject *>(m_ungrouped.get()));
        m_window.resize(400, 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        waitForFrame();
        m_newLine = *OrderProductModel::fromJson(Json{{"CartId", "new-line"}, {"ProductId", "p-3"}, {"Quantity", 1},
                                                      {"OrderProductStatus", 0}, {"DTInitial", "2025-03-13T23:59:00"},
                                                      {"TagText", "Allergy"},
                                                      {"DineInOrderProductData", {{"PlateOrder", 0}}}});
    }

    OrderViewModel &orders() { return Locator::get<OrderViewModel>(); }
    QQuickItem &root() { return *m_root; }
    OrderLinesModel &grouped() { return *m_grouped; }
    UngroupedLines &ungrouped() { return *m_ungrouped; }

    void detachGrouped()
    {
        m_root->setProperty("grouped", QVariant());
        waitForFrame();
    }

    void show(bool grouped)
    {
        m_root->setProperty("showGrouped", grouped);
        waitForFrame();
    }

    // The other of the two groupings.
    QString nextGrouping() { return (m_flip = !m_flip) ? QStringLiteral("status") : QStringLiteral("plate"); }

    void addLine()
    {
        auto lines = m_lines;
        lines.push_back(m_newLine);
        orders().write_orderProducts(lines);
    }
    void dropLine() { orders().write_orderProducts(m_lines); }
    const OrderProductModel &newLine() const { return m_newLine; }

    // Spins until the next frame has been drawn.
    bool waitForFrame()
    {
        QEventLoop loop;
        bool swapped = false;
        const auto connection = QObject::connect(&m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            swapped = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        m_window.requestUpdate();
        loop.exec();
        QObject::disconnect(connection);
        return swapped;
    }

private:
    TestEnvironment m_environment;
    std::vector<OrderProductModel> m_lines;
    OrderProductModel m_newLine;
    std::unique_ptr<OrderLinesModel> m_grouped;
    std::unique_ptr<UngroupedLines> m_ungrouped;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    bool m_flip = false;
};

Scene *scene = nullptr;

double seconds(qint64 ns) { return double(ns) / 1e9; }

void timeToFrame(benchmark::State &state, const std::function<void()> &change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    if (!scene->waitForFrame())
        state.SkipWithError("no frame");
    state.SetIterationTime(seconds(timer.nsecsElapsed()));
}

void groupedSortChange(benchmark::State &state)
{
    scene->show(true);
    for (auto _ : state)
        timeToFrame(state, [] { scene->grouped().setGroupType(scene->nextGrouping()); });
}

void ungroupedRefresh(benchmark::State &state)
{
    scene->show(false);
    for (auto _ : state)
        timeToFrame(state, [] { scene->ungrouped().refreshAll(); });
}

void groupedAddLine(benchmark::State &state)
{
    scene->show(true);
    scene->grouped().setGroupType(QStringLiteral("tag"));
    for (auto _ : state) {
        timeToFrame(state, [] { scene->addLine(); });
        if (scene->grouped().rowCount() != lineCount + 1
            || scene->grouped().data(scene->grouped().index(0), OrderLinesModel::CartIdRole) != QStringLiteral("new-line"))
            state.SkipWithError("the line is not shown first");
        scene->dropLine();
        scene->waitForFrame();
    }
}

void ungroupedAddLine(benchmark::State &state)
{
    scene->show(false);
    for (auto _ : state) {
        timeToFrame(state, [] { scene->ungrouped().insertFirst(scene->newLine()); });
        scene->ungrouped().removeFirst();
        scene->waitForFrame();
    }
}

// The model's own work, with no view attached to it.
void modelSortChange(benchmark::State &state)
{
    scene->show(false);
    scene->detachGrouped();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        scene->grouped().setGroupType(scene->nextGrouping());
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
    }
}

void modelAddLine(benchmark::State &state)
{
    scene->show(false);
    scene->detachGrouped();
    scene->grouped().setGroupType(QStringLiteral("tag"));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        scene->addLine();
        state.SetIterationTime(seconds(timer.nsecsElapsed()));
        scene->dropLine();
    }
}

// The ratios of this run, after its table.
class RatioReporter : public MedianReporter {
public:
    void printRatios() const
    {
        const auto ratio = [this](const char *grouped, const char *ungrouped) {
            const auto a = time(grouped);
            const auto b = time(ungrouped);
            if (!a || !b)
                return;
            std::printf("%-30s / %-30s = %.2f   (%.3f ms against %.3f ms; goal: within one 16 ms frame)\n", grouped, ungrouped,
                        *a / *b, *a, *b);
        };
        ratio("grouped/sortChange/manual_time", "ungrouped/refresh/manual_time");
        ratio("grouped/addLine/manual_time", "ungrouped/addLine/manual_time");
        const auto alone = [this](const char *name) {
            if (const auto a = time(name))
                std::printf("%-30s   %.3f ms\n", name, *a);
        };
        alone("model/sortChange/manual_time");
        alone("model/addLine/manual_time");
    }
};

} // namespace

int main(int argc, char **argv)
{
    drawFramesOffscreen();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    scene = new Scene;

    benchmark::RegisterBenchmark("grouped/sortChange", groupedSortChange)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ungrouped/refresh", ungroupedRefresh)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("grouped/addLine", groupedAddLine)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ungrouped/addLine", ungroupedAddLine)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("model/sortChange", modelSortChange)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("model/addLine", modelAddLine)->UseManualTime()->Unit(benchmark::kMillisecond);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    delete scene;
    return 0;
}
