/*
 * Expands parsed YAML by walking it recursively: scalars have parameters and formulas filled in,
 * lists go item by item, and maps obey their directives. A `use` leads through Use to Instantiate,
 * which gives the template its own arguments and comes back to Expand for its body. What the
 * templates yield is merged in order, and the map's own entries are laid over the result. One
 * Expander shares `used_` and the nesting count `depth_` across the whole walk.
 */
#include "bake/core/expander.h"

#include <cctype>

#include "bake/core/formula.h"
#include "platform/content/description.h"

namespace fb::bake {
namespace {

constexpr int kDeepestUse = 40;

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

const Data& Parameter(std::string_view name, const Data& arguments, const Data& user) {
  if (const Data* value = arguments.Find(name)) return *value;
  user.Fail("there is no parameter \"" + std::string(name) + '"');
}

/// Replaces every $name and ${name}.
std::string Substitute(std::string text, const Data& arguments, const Data& user) {
  // With n = 12, "a${n}b" has at = 1, first = 3 and end = 4, so four characters are replaced and
  // "a12b" results. The search goes on behind the inserted value, so a '$' within that value is
  // not expanded again. Reading one past the last character is allowed in a std::string and yields
  // a zero, which ends a name.
  for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
    const std::size_t braces = text[at + 1] == '{' ? 1 : 0, first = at + 1 + braces;
    std::size_t end = first;
    while (IsNameCharacter(text[end])) ++end;
    const std::string& value = Parameter(text.substr(first, end - first), arguments, user).AsText();
    text.replace(at, end + braces - at, value);
    at += value.size();
  }
  return text;
}

// Follows a path such as "a/b" one key per call and erases only the last one. A missing key on the
// way is an error, so a `without` that no longer fits its template gets noticed.
void Remove(Data& map, std::string_view path, const Data& user) {
  const std::size_t slash = path.find('/');
  Data* entry = map.Find(path.substr(0, slash));
  if (!entry) user.Fail("there is no \"" + std::string(path) + "\" to leave out");
  slash == std::string_view::npos ? map.Erase(path) : Remove(*entry, path.substr(slash + 1), user);
}

bool IsDirective(const std::string& key) {
  return key == "use" || key == "with" || key == "without" || key == "params" || key == "foreach";
}

}  // namespace

// Merging {a: {y: 3}} into {a: {x: 1, y: 2}} gives {a: {x: 1, y: 3}}. If either side is no map,
// the changes take the place of the base as a whole. An empty value spares only an old map; an old
// scalar or list is replaced by it.
void Merge(Data& base, Data changes) {
  if (!base.IsMap() || !changes.IsMap()) {
    base = std::move(changes);
    return;
  }
  for (Data& change : changes.Items()) {
    Data* old = base.Find(change.Key());
    if (old && old->IsMap() && (change.IsMap() || change.IsNull())) {
      if (change.IsMap()) Merge(*old, std::move(change));
    } else {
      // The key is copied out first because it belongs to the value that is moved away.
      const std::string key = change.Key();
      base.Set(key, std::move(change));
    }
  }
}

Data Expander::ExpandFile(const std::string& file) {
  used_.insert(file);
  return Expand(sources_.Parsed(file), file);
}

// Nothing is given from outside here, so the parameters of a top-level document take their
// defaults.
Data Expander::Expand(const Data& data, const std::string& file) {
  FileSet taken;
  return Instantiate(data, file, Data(), taken);
}

Data Expander::Expand(const Data& data, const Scope& scope) {
  if (data.IsScalar()) return ExpandScalar(data, scope);
  if (data.IsMap()) return data.Find("foreach") ? Repeat(data, scope) : ExpandMap(data, scope);
  Data list(data.IsList() ? Data::Kind::List : Data::Kind::Null, data.Place());
  for (const Data& item : data.Items()) list.Push(Expand(item, scope));
  return list;
}

Data Expander::ExpandScalar(const Data& scalar, const Scope& scope) {
  const std::string& text = scalar.AsText();
  if (text.starts_with('$')) {
    // A text that is nothing but "$name" yields the argument itself, which may be a map or a list.
    // Within a longer text the argument has to be text.
    if (const Data* whole = scope.arguments.Find(text.substr(1))) return *whole;
  }
  const Data filled(Substitute(text, scope.arguments, scalar), scalar.Place());
  // The test looks at the text as it was written, before parameters were filled in.
  return text.starts_with("= ") ? EvaluateFormula(filled) : filled;
}

Data Expander::ExpandMap(const Data& map, const Scope& scope) {
  Data own(Data::Kind::Map, map.Place());
  for (const Data& entry : map.Items()) {
    if (!IsDirective(entry.Key()))
      own.Set(Substitute(entry.Key(), scope.arguments, entry), Expand(entry, scope));
  }
  const Data* use = map.Find("use");
  if (!use) return own;
  // Arguments are expanded in the caller's scope, so a $name in `with` means a parameter of the
  // caller and not of the template.
  const Data given = map.Find("with") ? Expand(map["with"], scope) : Data();
  Data result(Data::Kind::Map, map.Place());
  FileSet taken;
  for (const Data& name : ReadAs<std::vector<Data>>(Expand(*use, scope)))
    Merge(result, Use(name, given, taken, scope));
  // `taken` has gathered the parameters of all the templates in `use`, so an argument is refused
  // only if none of them declares it.
  for (const Data& argument : given.Items()) {
    if (!taken.contains(argument.Key())) argument.Fail("the template has no such parameter");
  }
  if (const Data* without = map.Find("without")) {
    for (const Data& path : ReadAs<std::vector<Data>>(*without)) Remove(result, path.AsText(), path);
  }
  // Own entries come after `without`, so a map can leave out a part of the template and then set
  // it afresh. The test for emptiness matters when a template is a list or a scalar: Merge would
  // replace it with the empty map.
  if (!own.Items().empty()) Merge(result, std::move(own));
  return result;
}

Data Expander::Repeat(const Data& map, const Scope& scope) {
  const Data ranges = Expand(map["foreach"], scope);
  if (!ranges.IsMap() || ranges.Items().size() != 1) ranges.Fail("expected {name: [first, last]}");
  const Data& range = ranges.Items().front();
  const auto [first, last] = ReadAs<std::array<int, 2>>(range);
  Data arguments = scope.arguments;
  Data list(Data::Kind::List, map.Place());
  // Both ends count: {i: [1, 3]} gives three items, and a last number below the first gives an
  // empty list.
  for (int number = first; number <= last; ++number) {
    arguments.Set(range.Key(), Data(std::to_string(number), range.Place()));
    // This calls ExpandMap and not Expand, which would find `foreach` in the same map again and
    // never finish.
    list.Push(ExpandMap(map, {scope.file, arguments}));
  }
  return list;
}

Data Expander::Use(const Data& name, const Data& given, FileSet& taken, const Scope& scope) {
  const std::string& text = name.AsText();
  const std::size_t hash = text.find('#');
  // "#leg" looks in the file at hand, "a/b#leg" takes the entry `leg` of the file that "a/b"
  // resolves to, and "a/b" takes that whole file.
  const std::string file = hash == 0 ? scope.file : sources_.Resolve(text.substr(0, hash));
  const Data* body = file.empty() ? nullptr : &sources_.Parsed(file);
  if (body && hash != std::string::npos) body = body->Find(text.substr(hash + 1));
  if (!body) name.Fail("there is no template \"" + text + '"');
  // Templates that use each other in a circle would recurse without end; the limit on nesting
  // turns that into an error at the name.
  if (++depth_ > kDeepestUse) name.Fail('"' + text + "\" uses itself");
  used_.insert(file);
  Data result = Instantiate(*body, file, given, taken);
  --depth_;
  return result;
}

Data Expander::Instantiate(const Data& body, const std::string& file, const Data& given, FileSet& taken) {
  Data arguments(Data::Kind::Map);
  // The scope refers to `arguments` while it is still being filled, so a default can use the
  // parameters declared before it. With {w: 2, h: "= $w * 2"}, h becomes 4, or 6 when the caller
  // gives w as 3. Given values were expanded by the caller and are taken as they are.
  const Scope scope{file, arguments};
  if (const Data* parameters = body.Find("params")) {
    for (const Data& parameter : parameters->Items()) {
      const Data* value = given.Find(parameter.Key());
      arguments.Set(parameter.Key(), value ? *value : Expand(parameter, scope));
      taken.insert(parameter.Key());
    }
  }
  return Expand(body, scope);
}

}  // namespace fb::bake
