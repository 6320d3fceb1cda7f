object TPersHolder
  P = <
    item
      Name = 'module'
      Description = 'module declaration'
      Code.Strings = (
        'module |name ('
        '  input  wire       clk,'
        '  input  wire       reset,'
        '  input  wire [7:0] d,'
        '  output reg  [7:0] q'
        ');'
        ''
        'endmodule')
    end
    item
      Name = 'always'
      Description = 'clocked always block'
      Code.Strings = (
        'always @(posedge clk or posedge reset) begin'
        '  if (reset) begin'
        '    |'
        '  end else begin'
        ''
        '  end'
        'end')
    end
    item
      Name = 'alwaysc'
      Description = 'combinational always block'
      Code.Strings = (
        'always @* begin'
        '  |'
        'end')
    end
    item
      Name = 'case'
      Description = 'case statement'
      Code.Strings = (
        'case (|)'
        '  2'#39'b00: begin'
        ''
        '  end'
        '  default: begin'
        ''
        '  end'
        'endcase')
    end
    item
      Name = 'if'
      Description = 'if statement'
      Code.Strings = (
        'if (|) begin'
        ''
        'end')
    end
    item
      Name = 'for'
      Description = 'for loop'
      Code.Strings = (
        'for (i = 0; i < 8; i = i + 1) begin'
        '  |'
        'end')
    end
    item
      Name = 'initial'
      Description = 'initial block'
      Code.Strings = (
        'initial begin'
        '  |'
        'end')
    end
    item
      Name = 'function'
      Description = 'function declaration'
      Code.Strings = (
        'function [7:0] |name;'
        '  input [7:0] a;'
        '  begin'
        '    name = a;'
        '  end'
        'endfunction')
    end>
end
