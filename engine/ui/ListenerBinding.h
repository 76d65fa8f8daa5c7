#pragma once

namespace engine {

class EventListener;
class Node;

// Binds a widget's own listener to it unless it is bound already. Widgets call it whenever
// they enter, so a listener that a cleanup removed comes back when the widget is shown again.
void bindListener(EventListener* listener, Node* node);

}  // namespace engine
