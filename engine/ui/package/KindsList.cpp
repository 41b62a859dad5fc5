// Lists: a container laying out items made from a default item.
#include "engine/ui/Controls.h"
#include "engine/ui/package/ItemURL.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

constexpr std::string_view kListFields[] = {"defaultItem", "layout", "columns", "lineGap",
                                            "columnGap",   "align",  "vAlign",  "items"};

// Every field ends up with a value, as the absent or rejected ones fall back to the default given
// here. columns and items are read as floats and cut to whole numbers, so 2.7 gives 2. Gaps may be
// negative, which moves neighbours closer.
void ReadList(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.defaultItem = r.String(j, "defaultItem").value_or("");
  d.layout = r.Enum<ListLayout>(j, "layout",
                                {{"row", ListLayout::Row}, {"column", ListLayout::Column}, {"grid", ListLayout::Grid}})
                 .value_or(ListLayout::Column);
  d.columns = static_cast<int>(r.Float(j, "columns", 0, 1000).value_or(0));
  d.lineGap = r.Float(j, "lineGap", -1e4f, 1e4f).value_or(0);
  d.columnGap = r.Float(j, "columnGap", -1e4f, 1e4f).value_or(0);
  r.Alignment(j, d, AlignType::Left, VertAlignType::Top);
  d.items = static_cast<int>(r.Float(j, "items", 0, 1000).value_or(0));
}

// The default item must be an item address; one of this package must name a component.
void CheckList(PackageReader& r, const ObjectDesc& d) {
  if (d.defaultItem.empty()) return;
  std::string_view p, i;
  if (!SplitItemURL(d.defaultItem, p, i)) r.Error("list \"" + d.name + "\": \"defaultItem\" is not an item address");
  else if (p == r.package().name() && !r.package().HasComponent(i))
    r.Error("list \"" + d.name + "\": no component at \"" + d.defaultItem + "\"");
}

GObjectPtr MakeList(TreeBuilder&, const ObjectDesc&) { return std::make_shared<GList>(); }

// Applies the settings first and fills last, so FillList meets a list that already has its default
// item, layout and gaps. With items at 0 nothing is filled in.
void FinishList(TreeBuilder& b, GComponent& com, const ObjectDesc& d) {
  auto& l = static_cast<GList&>(com);
  l.SetDefaultItem(d.defaultItem);
  l.SetLayout(d.layout);
  l.SetColumns(d.columns);
  l.SetGaps(d.lineGap, d.columnGap);
  l.SetAlign(d.align, d.valign);
  if (d.items > 0) b.FillList(l, d.items);
}

}  // namespace

// The test of defaultItem sits in check and not in read, because the component it names may stand
// later in the file.
const Kind kListKind{.container = true,
                     .fields = kListFields,
                     .read = ReadList,
                     .check = CheckList,
                     .make = MakeList,
                     .finish = FinishList};

}  // namespace engine::ui
