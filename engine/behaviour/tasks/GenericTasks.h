// The generic tasks every graph may use, registered by registerGenericTasks():
//
// Actions
//   Wait              waitTime (float), success (bool, true): ends after waitTime seconds
//   Log               message (string): writes an information line and succeeds
//   SetBool           target (bound bool), value (bool), toggle (bool): sets or flips it
//   SetInt, SetFloat  target (bound), value, operation ("set", "add", "subtract",
//                     "multiply", "divide"): arithmetic on a variable
//   SetString, SetVector3, SetGameObject   target (bound), value
//   RandomInt         target (bound int), min, max: a whole number from min to max - 1
//   RandomFloat       target (bound float), min, max: a fraction between them
//   SetAnimatorBool   parameter (string), value (bool): on the agent's Animator
//   SetAnimatorTrigger parameter (string)
//   PlayAnimatorState state (string), crossFade (float seconds, 0), wait (bool): with wait
//                     it runs until the state has played once
//   MoveToGameObject  target (object), speed (float, 3.5), keepDistance (float, 0.1):
//                     walks the agent's NavMeshAgent to the object, following it as it
//                     moves; fails when the agent is off the mesh or the target cannot be reached
//   MoveToPosition    position (vector), speed, keepDistance
//   ResetPath         stops the agent's NavMeshAgent
// Conditions
//   CheckBool         value (bool), equals (bool, true)
//   CompareInt, CompareFloat   a, op ("<", "<=", "==", "!=", ">=", ">"), b
//   CheckGameObject   value (object): set and not destroyed
//   Probability       probability (0..1): true that often, drawn at each check
//   CheckDistance     target (object), op, distance: from the agent to the target
#pragma once

namespace engine {
void registerGenericTasks();
}
