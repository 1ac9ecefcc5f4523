// The module descriptor as the simulator reads it: ImportTable, Linkage, gauge headers,
// and the shared routines that always act on the diagnostic gauge's root element.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "module/module.h"

namespace {

// Checks the tables the module exports to the simulator against the gauge table they are built
// from, then calls the gauge routines through them. The tests reach the headers by walking the
// linkage's list up to its null end. The routine tests swap the services pointer in the global
// ImportTable and put it back afterwards, since the other tests share that table.
std::vector<GAUGEHDR*> gauge_list() {
    std::vector<GAUGEHDR*> list;
    for (GAUGEHDR* const* g = linkage_gauges(acpx::module_linkage()); *g; ++g) list.push_back(*g);
    return list;
}

// Strips the seven characters of "tarvek " when the name starts with them; a name without the
// prefix, such as testgauge2k, comes back whole.
std::string identifier(const GAUGEHDR* g) {
    std::string name = g->name;
    return name.rfind("tarvek ", 0) == 0 ? name.substr(7) : name;
}

TEST(Descriptor, ImportTableWaitsForTheHostsServices) {
    EXPECT_EQ(ImportTable.panels.id, 0x0000000Fu);
    EXPECT_EQ(ImportTable.end.id, 0u);
    EXPECT_EQ(ImportTable.end.pointer, nullptr);
}

TEST(Descriptor, LinkageCarriesModuleIdentityAndVersion) {
    EXPECT_EQ(Linkage.module_id, 0x13u);
    EXPECT_EQ(Linkage.module_version, 0x900u);
    EXPECT_EQ(Linkage.module_flags, 0u);
    EXPECT_EQ(Linkage.module_priority, 0u);
    // The pointers are asserted, not just expected, because both are called below and a null one
    // would crash the test run.
    ASSERT_NE(Linkage.module_init, nullptr);
    ASSERT_NE(Linkage.module_deinit, nullptr);
    Linkage.module_init();
    Linkage.module_deinit();
}

// The built gauges of the gauge table, in its order.
std::vector<std::string> built_gauges() {
    std::vector<std::string> ids;
// The table macro applies this to each row; #id turns the identifier into a string, and
// ACPX_IF_BUILT decides by the row's mark whether the push_back is kept.
#define ACPX_BUILT_ID(id, mark) ACPX_IF_BUILT(mark, ids.push_back(#id);)
    ACPX_GAUGES(ACPX_BUILT_ID)
#undef ACPX_BUILT_ID
    return ids;
}

TEST(Descriptor, GaugeListIsTheBuiltGaugesInTableOrderWithProperNames) {
    const auto list = gauge_list();
    const auto built = built_gauges();
    // Equal sizes are asserted first because the loop indexes both lists with the same i.
    ASSERT_EQ(list.size(), built.size());
    ASSERT_EQ(list.size(), acpx::kGaugeCount);
    EXPECT_STREQ(list.front()->name, "testgauge2k");
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(identifier(list[i]), built[i]);
        // The first gauge is left out because it carries its bare identifier, without the prefix.
        if (i > 0) {
            EXPECT_EQ(std::string(list[i]->name), "tarvek " + built[i]);
        }
    }
}

TEST(Descriptor, GaugeTableIdentifiersFollowTheNamingRule) {
    std::vector<std::string> all;
// The mark is ignored here, so rows that are not built must follow the naming rule too.
#define ACPX_ANY_ID(id, mark) all.push_back(#id);
    ACPX_GAUGES(ACPX_ANY_ID)
#undef ACPX_ANY_ID
    ASSERT_EQ(all.size(), 226u);
    EXPECT_EQ(all.front(), "testgauge2k");
    // Starts at 1 because testgauge2k has neither a series suffix nor a window gauge's name; the
    // duplicate check below still compares against it.
    for (std::size_t i = 1; i < all.size(); ++i) {
        const std::string& id = all[i];
        SCOPED_TRACE(id);
        for (char c : id) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
        const bool window_gauge =
            id.rfind("toggle_", 0) == 0 || id == "panel_display" || id == "panel_overview" || id == "panload";
        const bool series_suffix = id.ends_with("_k1") || id.ends_with("_k2");
        EXPECT_TRUE(window_gauge || series_suffix);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(all[j], id) << "listed twice";
    }
}

TEST(Descriptor, EveryHeaderSharesTheSevenRoutinesAndHasOneRoot) {
    const auto list = gauge_list();
    const GAUGEHDR* first = list.front();
    for (const GAUGEHDR* g : list) {
        SCOPED_TRACE(g->name);
        EXPECT_EQ(g->header_version, 800u);
        ASSERT_NE(g->elements, nullptr);
        ASSERT_NE(g->elements[0], nullptr);
        // The element list ends with a null, so a null second entry means exactly one root.
        EXPECT_EQ(g->elements[1], nullptr);
        EXPECT_EQ(g->elements[0]->type, ELEMENT_TYPE_STATIC_IMAGE);
        // Comparing each routine with the first header's is enough to show that all the gauges
        // share one set.
        EXPECT_EQ(g->query_routine, first->query_routine);
        EXPECT_EQ(g->install_routine, first->install_routine);
        EXPECT_EQ(g->initialize_routine, first->initialize_routine);
        EXPECT_EQ(g->update_routine, first->update_routine);
        EXPECT_EQ(g->generate_routine, first->generate_routine);
        EXPECT_EQ(g->draw_routine, first->draw_routine);
        EXPECT_EQ(g->kill_routine, first->kill_routine);
        EXPECT_GT(g->size_x_mm, 0u);
    }
}

// A host that records which element list each service was given.
struct Recorder {
    // The state is static because the services are plain function pointers with no context
    // argument to carry a recorder.
    static inline std::vector<std::string> calls;
    static inline ELEMENT_HEADER* head = nullptr;
    static void note(const char* what, ELEMENT_HEADER* h) {
        calls.push_back(what);
        head = h;
    }
    // The comma operator records the call and then returns 0.
    static std::int32_t FSAPI query(ELEMENT_HEADER* h) { return note("query", h), 0; }
    static std::int32_t FSAPI install(ELEMENT_HEADER* h, RESOURCE_HANDLE r) {
        // The expected handle is written into the recorded text, so a wrong one shows up as
        // "install ?" when the calls are compared; generate treats its phase the same way.
        note(r == reinterpret_cast<RESOURCE_HANDLE>(0x1234) ? "install 0x1234" : "install ?", h);
        return 0;
    }
    static std::int32_t FSAPI initialize(ELEMENT_HEADER* h) { return note("initialize", h), 0; }
    static std::int32_t FSAPI update(ELEMENT_HEADER* h) { return note("update", h), 0; }
    static std::int32_t FSAPI generate(ELEMENT_HEADER* h, std::uint32_t phase) {
        note(phase == 7 ? "generate 7" : "generate ?", h);
        return 0;
    }
    static std::int32_t FSAPI plot(ELEMENT_HEADER* h) { return note("plot", h), 0; }
    static std::int32_t FSAPI kill(ELEMENT_HEADER* h) { return note("kill", h), 0; }
};

TEST(Descriptor, SharedRoutinesOfAnyGaugeActOnTheFirstGaugesRoot) {
    PANELS panels{};
    panels.element_list_query = Recorder::query;
    panels.element_list_install = Recorder::install;
    panels.element_list_initialize = Recorder::initialize;
    panels.element_list_update = Recorder::update;
    panels.element_list_generate = Recorder::generate;
    panels.element_list_plot = Recorder::plot;
    panels.element_list_kill = Recorder::kill;
    // The checks up to the restore are all EXPECTs, which carry on after a failure, so the saved
    // pointer is put back even when one fails.
    PANELS* saved = ImportTable.panels.services;
    ImportTable.panels.services = &panels;

    const auto list = gauge_list();
    ELEMENT_HEADER* first_root = list.front()->elements[0];
    for (GAUGEHDR* g : list) {
        Recorder::calls.clear();
        g->query_routine();
        EXPECT_EQ(Recorder::head, first_root);
        // Cleared so that the next check can pass only if install itself passes on the root, not
        // on what query left behind.
        Recorder::head = nullptr;
        g->install_routine(reinterpret_cast<RESOURCE_HANDLE>(0x1234));
        EXPECT_EQ(Recorder::head, first_root);
        g->initialize_routine();
        g->update_routine();
        g->generate_routine(7);
        g->draw_routine();
        g->kill_routine();
        EXPECT_EQ(Recorder::head, first_root);
        // The whole list is compared, so a missing, repeated or reordered service call fails as
        // well.
        EXPECT_EQ(Recorder::calls, (std::vector<std::string>{"query", "install 0x1234", "initialize", "update",
                                                             "generate 7", "plot", "kill"}))
            << g->name;
    }
    // The table must not keep pointing at panels, a local that ends with this test.
    ImportTable.panels.services = saved;
}

// There is nothing to compare: the test passes if both calls return with the services pointer
// null.
TEST(Descriptor, SharedRoutinesWithoutServicesDoNothing) {
    PANELS* saved = ImportTable.panels.services;
    ImportTable.panels.services = nullptr;
    const auto list = gauge_list();
    list.front()->query_routine();
    list.back()->kill_routine();
    ImportTable.panels.services = saved;
}

}  // namespace
