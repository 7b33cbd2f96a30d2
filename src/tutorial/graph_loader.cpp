/*
 * Turns a tutorial's JSON into a graph of linked nodes, and checks its texts, speakers, actions
 * and links while it loads, so that a mistake there stops the load and not a later step.
 * ParseGraph reads the file's flags, its start steps and its scripts, then the scripts of included
 * files. For each list of steps a ScriptReader first makes the nodes and then joins them, since a
 * link may lead forward. Faults travel up as BadDocument, gather their place on the way, and leave
 * as a FatalError.
 */
#include "tutorial/graph_loader.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/localization.h"
#include "platform/document.h"
#include "platform/log.h"
#include "progression/shop/shop_catalogue.h"

namespace qv {
namespace {

using Document::As;
using Document::AsArray;
using Document::BadDocument;
using Document::Expect;
using Document::Find;
using Document::Json;
using Document::Require;
using Row = Bindings::Row;

constexpr std::string_view kNext = "next";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kItemPrefix = "item ";

void ExpectKnown(bool known, std::string_view kind, std::string_view name) {
  if (!known) throw BadDocument(fmt::format("unknown {} \"{}\"", kind, name));
}

// Refuses a field that is not listed, so a misspelt one is reported and not quietly ignored.
void ExpectFields(const Json& json, std::initializer_list<std::string_view> fields) {
  Expect(json.is_object(), "a value should be an object");
  for (const auto& [field, value] : json.items()) {
    ExpectKnown(std::ranges::count(fields, field) > 0, "field", field);
  }
}

// Puts `place` in front of whatever fault `read` finds.
template <class Read>
void Within(std::string_view place, Read read) {
  // Calls nest, so the places line up from the outside in: a bad link in the third start step
  // reads "start: step 3: unknown link", followed by its label.
  try {
    read();
  } catch (const BadDocument& fault) {
    throw BadDocument(fmt::format("{}: {}", place, fault.what()));
  }
}

template <class T>
T Optional(const Json& object, const char* field, T fallback = {}) {
  const Json* value = Find(object, field);
  return value ? As<T>(*value) : fallback;
}

const Json& ListOf(const Json& object, const char* field) {
  static const Json kEmpty = Json::array();
  const Json* list = Find(object, field);
  return list ? AsArray(*list) : kEmpty;
}

std::string ReadFile(std::string_view name) {
  return Assets::instance->bundle().Require(fmt::format("tutorials/{}.json", name));
}

// Reads one list of steps, for one row of its table.
class ScriptReader {
 public:
  ScriptReader(TutorialGraph& graph, const Bindings& bindings, Row row = {})
      : graph_(graph), bindings_(bindings), row_(std::move(row)) {}

  // Returns the first node.
  Node& Read(const Json& steps) {
    Expect(!AsArray(steps).empty(), "there are no steps");
    for (const Json& step : steps) {
      // The step is not in nodes_ yet, so the size is its own index; ReadStepNode and ReadOutputs
      // rely on the same when they note links.
      Within(StepName(nodes_.size()), [&] { ReadNode(step); });
    }
    // Only now are all labels of the list known. The links run in the order in which they were
    // noted, which keeps a node's outputs in line with its triggers or buttons.
    for (const auto& [from, label] : links_) {
      Within(StepName(from), [&] { Link(from, label); });
    }
    // The first step is entered from outside the list, by the graph's start or by a listener, so
    // there may be no link to mark it.
    nodes_.front()->hasInputs = true;
    return *nodes_.front();
  }

  // With each "<column>" replaced by the row's value.
  std::string Fill(std::string text) const {
    // The columns are replaced one after another. An empty row changes nothing, and a mark that
    // names no column stays in the text.
    for (const auto& [column, value] : row_) text = Replace(text, "<" + column + ">", value);
    return text;
  }

  // A number, or a "<column>" of the table that holds one.
  float ReadSeconds(const Json& object, const char* field) const {
    const Json* value = Find(object, field);
    // A missing field gives 0, and a plain number is taken as it is; the rest deals with a string.
    if (!value || !value->is_string()) return Optional<float>(object, field);
    const std::string text = Fill(As<std::string>(*value));
    double seconds = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    try {
      // The whole text must be used up, so "1.5s" fails. The message is empty because the catch
      // below puts its own in its place.
      Expect(fault == std::errc() && end == text.data() + text.size(), "");
      // Within the range of any number of the file.
      return As<float>(Json(seconds));
    } catch (const BadDocument&) {
      throw BadDocument(fmt::format("\"{}\" is no number of seconds", text));
    }
  }

  std::vector<TutorialCall> ReadCalls(const Json& list) const {
    std::vector<TutorialCall> calls;
    for (const Json& call : list) calls.push_back(ReadCall(Fill(As<std::string>(call))));
    return calls;
  }

 private:
  static std::string StepName(std::size_t index) { return fmt::format("step {}", index + 1); }

  void ReadNode(const Json& json) {
    std::unique_ptr<Node> node = Find(json, "wait") ? ReadEventNode(json) : ReadStepNode(json);
    if (const Json* label = Find(json, "label")) {
      Expect(labels_.emplace(As<std::string>(*label), node.get()).second, "its label is taken");
    }
    // The graph owns the node. The plain pointers kept here and in labels_ stay good when
    // graph_.nodes grows, as the nodes themselves do not move.
    nodes_.push_back(graph_.nodes.emplace_back(std::move(node)).get());
  }

  std::unique_ptr<Node> ReadEventNode(const Json& json) {
    ExpectFields(json, {"label", "wait", "times"});
    auto node = std::make_unique<EventNode>();
    const Json* times = Find(json, "times");
    for (const std::string& event : ReadOutputs(Require(json, "wait"))) {
      // An event counts once unless "times" holds it; its key there is spelled as under "wait",
      // before columns are filled in. The triggers follow the order of the links that ReadOutputs
      // noted.
      node->triggers.push_back({Fill(event), times ? Optional(*times, event.c_str(), 1) : 1});
    }
    return node;
  }

  std::unique_ptr<Node> ReadStepNode(const Json& json) {
    ExpectFields(json, {"label", "delay", "do", "say", "tip", "by", "show", "buttons", "then",
                        "top", "important", "pause", "sound"});
    auto step = std::make_unique<StepNode>();
    step->delay = ReadSeconds(json, "delay");
    step->Actions = ReadCalls(ListOf(json, "do"));

    const Json* say = Find(json, "say");
    const Json* line = say ? say : Find(json, "tip");
    const Json* buttons = Find(json, "buttons");
    Expect(say || !buttons, "only \"say\" has buttons");
    std::vector<std::string> captions;
    if (buttons) {
      captions = ReadOutputs(*buttons);
    } else {
      // Without buttons the step has one output: the next step, unless "then" names another.
      links_.emplace_back(nodes_.size(), Optional(json, "then", std::string(kNext)));
      // A "say" thus has at least one button and becomes a sheet; a tip gets no caption and stays
      // a bubble.
      if (say) captions = {"000.Continue"};
    }
    if (line) {
      // The dialogue wants its main text first and counts its buttons as the texts less one.
      captions.insert(captions.begin(), As<std::string>(*line));
      ReadDialogue(json, captions, step->dialogue);
    }
    return step;
  }

  // Each name of the object is one output, and its value the label that it leads to.
  std::vector<std::string> ReadOutputs(const Json& json) {
    Expect(json.is_object() && !json.empty(), "there should be names, each with a link");
    std::vector<std::string> names;
    for (const auto& [name, label] : json.items()) {
      names.push_back(name);
      links_.emplace_back(nodes_.size(), As<std::string>(label));
    }
    return names;
  }

  void ReadDialogue(const Json& json, std::span<const std::string> keys, Dialogue& dialogue) const {
    for (const std::string& pattern : keys) {
      const std::string& key = dialogue.selectedLanguageText.emplace_back(Fill(pattern));
      ExpectKnown(Localization::instance->Find(key), "text", key);
    }
    const std::string speaker = Fill(Optional<std::string>(json, "by", "Tobrel"));
    const auto layout = std::ranges::find(DialogueLayouts(), speaker, &DialogueLayout::speaker);
    ExpectKnown(layout != DialogueLayouts().end(), "speaker", speaker);
    dialogue.look = {.layout = &*layout,
                     .atTop = Optional<bool>(json, "top"),
                     .important = Optional<bool>(json, "important")};
    for (const Json& picture : ListOf(json, "show")) {
      dialogue.look.pictures.push_back(ReadPicture(Fill(As<std::string>(picture))));
    }
    dialogue.pauseGame = Optional<bool>(json, "pause");
    // A dialogue can stop the time only when it is not animated, so "pause" has to switch the
    // animation off.
    dialogue.animate = !dialogue.pauseGame;
    if (const Json* sound = Find(json, "sound")) {
      dialogue.audioClip = "assets/sounds/effects/" + As<std::string>(*sound);
      ExpectKnown(AudioMixer::instance->Has(dialogue.audioClip), "sound", dialogue.audioClip);
    }
  }

  DialoguePicture ReadPicture(std::string_view name) const {
    if (name.starts_with(kItemPrefix)) {
      const int code = ReadArgument(name.substr(kItemPrefix.size()));
      ExpectKnown(ShopCatalogue::Stocks(ShopItemCode::Category(code), ShopItemCode::Item(code)),
                  "picture", name);
      return {.shopItemCode = code};
    }
    const Sprite* sprite = Assets::instance->FindSprite(name);
    ExpectKnown(sprite, "picture", name);
    return {.sprite = sprite};
  }

  // "Name argument argument"
  TutorialCall ReadCall(std::string_view text) const {
    const std::string_view name = text.substr(0, text.find(' '));
    const auto action = bindings_.actions.find(name);
    ExpectKnown(action != bindings_.actions.end(), "action", name);
    // A named action takes the rest of the text, spaces included, as one argument; other actions
    // take it word by word as numbers. Either way the call keeps its own copy, since it runs long
    // after the text is gone.
    if (action->second.named) {
      const std::size_t space = text.find(' ');
      const std::string argument(space == text.npos ? "" : text.substr(space + 1));
      if (argument.empty()) throw BadDocument(fmt::format("\"{}\" takes a name", name));
      return [call = action->second.named, argument] { call(argument); };
    }
    std::vector<int> arguments;
    for (const auto word : text | std::views::split(' ') | std::views::drop(1)) {
      arguments.push_back(ReadArgument({word.begin(), word.end()}));
    }
    if (arguments.size() != action->second.arity) {
      throw BadDocument(fmt::format("\"{}\" takes {} arguments", name, action->second.arity));
    }
    return [call = action->second.call, arguments] { call(arguments); };
  }

  int ReadArgument(std::string_view word) const {
    // A constant wins over a number. Any other word has to be a whole int: "12x" fails because its
    // end is not reached, and a number too large for an int by its error.
    const auto constant = bindings_.constants.find(word);
    if (constant != bindings_.constants.end()) return constant->second;
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    ExpectKnown(error == std::errc() && end == word.end(), "constant", word);
    return number;
  }

  void Link(std::size_t from, std::string_view label) {
    Node* target = nullptr;
    if (label == kNext) {
      // After the last step there is no next one, so the target stays null, just as for "end".
      if (from + 1 < nodes_.size()) target = nodes_[from + 1];
    } else if (label != kEnd) {
      const auto labelled = labels_.find(label);
      ExpectKnown(labelled != labels_.end(), "link", label);
      target = labelled->second;
    }
    // A null is stored too, so that the outputs after it keep their places.
    nodes_[from]->outputs.push_back(target);
    if (target) target->hasInputs = true;
  }

  TutorialGraph& graph_;
  const Bindings& bindings_;
  Row row_;
  std::vector<Node*> nodes_;
  // Labels belong to one list of steps, so two scripts can use the same one.
  Bindings::ByName<Node*> labels_;
  std::vector<std::pair<std::size_t, std::string>> links_;  // by step, in the order of its outputs
};

std::vector<Row> ReadRows(const Json& script, const Bindings& bindings) {
  const Json* rows = Find(script, "rows");
  // One empty row, so that a script without a table is read once.
  if (!rows) return {Row{}};
  if (rows->is_string()) {
    const auto table = bindings.tables.find(As<std::string>(*rows));
    ExpectKnown(table != bindings.tables.end(), "table", As<std::string>(*rows));
    return table->second;
  }
  const Json& columns = AsArray(Require(script, "columns"));
  std::vector<Row> table;
  for (const Json& cells : AsArray(*rows)) {
    Expect(AsArray(cells).size() == columns.size(), "a row does not match the columns");
    Row& row = table.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      row[As<std::string>(columns[i])] = As<std::string>(cells[i]);
    }
  }
  return table;
}

// One listener starts all the scripts of a file, so each cuts short the one before it.
void ReadScripts(const Json& file, const Bindings& bindings, TutorialGraph& graph) {
  auto listener = std::make_unique<EventNode>();
  listener->forEver = true;
  for (const Json& script : ListOf(file, "scripts")) {
    const auto pattern = As<std::string>(Require(script, "on"));
    if (const Json* about = Find(script, "about")) {
      graph.asset.NodeDescriptions.push_back(As<std::string>(*about));
    }
    std::vector<Row> rows;
    Within(pattern, [&] {
      ExpectFields(script, {"about", "on", "columns", "rows", "steps"});
      rows = ReadRows(script, bindings);
    });
    for (Row& row : rows) {
      // Each row gets a fresh reader, which builds the steps again with that row's values, so two
      // rows share no nodes.
      ScriptReader reader(graph, bindings, std::move(row));
      const std::string event = reader.Fill(pattern);
      Within(event, [&] {
        // Compares the filled-in names, so two rows that give the same event are caught as well.
        // The listener is this file's own, so an included file is checked apart.
        Expect(std::ranges::count(listener->triggers, event, &EventNode::Trigger::triggerName) == 0,
               "the event has a script already");
        // Both lists grow by one for each row, so the output at an index belongs to the trigger at
        // that index.
        listener->outputs.push_back(&reader.Read(Require(script, "steps")));
        listener->triggers.push_back({event});
      });
    }
  }
  if (!listener->triggers.empty()) graph.nodes.push_back(std::move(listener));
}

void ReadGraph(const Json& file, const Bindings& bindings, TutorialGraph& graph) {
  ExpectFields(file, {"about", "include", "start", "scripts", "oneTimeTutorial",
                      "doGlobalEventsAnyway", "alternateEvent"});
  if (const Json* about = Find(file, "about"))
    graph.asset.customDescription = As<std::string>(*about);
  graph.oneTimeTutorial = Optional<bool>(file, "oneTimeTutorial");
  graph.doGlobalEventsAnyway = Optional<bool>(file, "doGlobalEventsAnyway");
  graph.alternateEvent = ScriptReader(graph, bindings).ReadCalls(ListOf(file, "alternateEvent"));
  if (const Json* start = Find(file, "start")) {
    Within("start", [&] { graph.startNode = &ScriptReader(graph, bindings).Read(*start); });
  }
  ReadScripts(file, bindings, graph);
  for (const Json& include : ListOf(file, "include")) {
    const auto name = As<std::string>(include);
    Within(name + ".json", [&] {
      const Json included = Document::Parse(ReadFile(name));
      // An included file cannot include others, so includes neither nest nor run in circles.
      ExpectFields(included, {"about", "scripts"});
      ReadScripts(included, bindings, graph);
    });
  }
}

}  // namespace

TutorialGraph LoadGraph(std::string_view name, const Bindings& bindings) {
  return ParseGraph(name, ReadFile(name), bindings);
}

TutorialGraph ParseGraph(std::string_view name, std::string_view text, const Bindings& bindings) {
  TutorialGraph graph{.tutorialName = std::string(name)};
  try {
    ReadGraph(Document::Parse(text), bindings, graph);
  } catch (const BadDocument& fault) {
    // A fault in an included file names both files, the main one first, and then the event and the
    // step if it got that far.
    throw FatalError(fmt::format("A tutorial is damaged: {}.json: {}.", name, fault.what()));
  }
  return graph;
}

}  // namespace qv
