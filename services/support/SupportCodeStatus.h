/*
 * Names the outcomes a support code redemption can report to its caller.
 */
#pragma once

enum class SupportCodeStatus { unknown = 0, failed = 1, success = 2, alreadyClaimed = 3, noCode = 4 };
